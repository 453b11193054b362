#include "study/figurelookup.h"

#include <QDir>

namespace neka {

QString figurePath(const QString& questionFolder, const QString& zukeifile) {
  QString name = zukeifile;
  while (name.endsWith(QLatin1Char(' '))) name.chop(1);
  if (name.isEmpty()) return {};
  if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return {};
  // A record that was never written holds NUL characters: no file has such a name.
  if (name.contains(QChar(0))) return {};
  if (name == QStringLiteral(".") || name == QStringLiteral("..")) return {};

  if (questionFolder.isEmpty()) return QDir::current().absoluteFilePath(name);
  // The folder ends in a separator; either kind is accepted.
  QString folder = questionFolder;
  while (folder.size() > 1 && (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))) folder.chop(1);
  return QDir(folder).filePath(name);
}

}  // namespace neka
