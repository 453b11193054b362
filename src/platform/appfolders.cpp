/*
 * Finds the folder that holds the program's sounds and the folder the program may write into.
 * soundFolder's answer feeds installedProgram, which writableAppFolder uses to choose between the
 * program folder and the user data folder.
 */
#include "platform/appfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifndef NEKA_DATA_RELDIR
#define NEKA_DATA_RELDIR "../share/neka"
#endif

namespace neka {
namespace {

bool holdsSounds(const QString& dir) {
  return !dir.isEmpty() && QFileInfo(QDir(dir).filePath(QString::fromLatin1(kSoundProbe))).isFile();
}

}  // namespace

QString installedDataRelative() { return QStringLiteral(NEKA_DATA_RELDIR); }

// The search order is the program folder, then the data folder relative to it, then the standard
// shared data locations; if none holds the probe file, the program folder is returned.
QString soundFolder(const QString& programDir) {
  if (holdsSounds(programDir)) return programDir;
  const QString installed = QDir::cleanPath(QDir(programDir).filePath(installedDataRelative()));
  if (holdsSounds(installed)) return QDir::toNativeSeparators(installed);
  const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                               QStringLiteral("neka/") + QString::fromLatin1(kSoundProbe));
  if (!found.isEmpty()) return QDir::toNativeSeparators(QFileInfo(found).absolutePath());
  return programDir;
}

bool folderWritable(const QString& dir) {
  if (dir.isEmpty() || !QFileInfo(dir).isDir()) return false;
  // A folder counts as writable only if a file can actually be created in it; QTemporaryFile
  // deletes that probe file when it goes out of scope.
  QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".neka-write-XXXXXX")));
  return probe.open();
}

bool installedProgram(const QString& programDir, const QString& soundDir) {
  return !soundDir.isEmpty() && QDir::cleanPath(QDir::fromNativeSeparators(soundDir)) !=
                                    QDir::cleanPath(QDir::fromNativeSeparators(programDir));
}

// With no user data folder, the program folder is used unconditionally. Otherwise an installed
// program, or an unwritable program folder, sends writes to the user data folder, which mkpath
// creates first if it is missing.
QString writableAppFolder(const QString& programDir, const QString& soundDir, const QString& userDataDir) {
  if (userDataDir.isEmpty()) return programDir;
  if (!installedProgram(programDir, soundDir) && folderWritable(programDir)) return programDir;
  QDir().mkpath(userDataDir);
  return QDir::toNativeSeparators(userDataDir);
}

}  // namespace neka
