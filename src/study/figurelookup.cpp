#include "study/figurelookup.h"

#include <QDir>
#include <QFileInfo>

namespace neka {
namespace {

// Figure names are typed by hand on machines whose file names ignore letter
// case ("Chizu1.JPG" for "chizu1.jpg").  When the exact name is missing, the
// one file of the folder whose name matches it ignoring case is used.
QString matchIgnoringCase(const QDir& folder, const QString& name) {
  if (QFileInfo::exists(folder.filePath(name))) return folder.filePath(name);
  QString found;
  const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& e : entries) {
    if (e.compare(name, Qt::CaseInsensitive) != 0) continue;
    if (!found.isEmpty()) return folder.filePath(name);  // more than one: none is the figure
    found = e;
  }
  return folder.filePath(found.isEmpty() ? name : found);
}

}  // namespace

QString figurePath(const QString& questionFolder, const QString& zukeifile) {
  QString name = zukeifile;
  while (name.endsWith(QLatin1Char(' '))) name.chop(1);
  if (name.isEmpty()) return {};
  if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return {};
  // A record that was never written holds NUL characters: no file has such a name.
  if (name.contains(QChar(0))) return {};
  if (name == QStringLiteral(".") || name == QStringLiteral("..")) return {};

  if (questionFolder.isEmpty()) return matchIgnoringCase(QDir(QDir::current().absolutePath()), name);
  // The folder ends in a separator; either kind is accepted.
  QString folder = questionFolder;
  while (folder.size() > 1 && (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))) folder.chop(1);
  return matchIgnoringCase(QDir(folder), name);
}

}  // namespace neka
