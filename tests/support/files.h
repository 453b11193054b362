#pragma once
// Whole-file helpers for tests.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace neka::test {

// Writes bytes to a file, replacing it; fails the test on error.
void writeFile(const QString& path, const QByteArray& bytes);
// The bytes of a file; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Bytes filled out with blanks to `width`, as a fixed-width field is stored.
inline QByteArray padded(const QByteArray& bytes, int width) { return bytes + QByteArray(width - bytes.size(), ' '); }

// A temporary folder that is the current folder while this lives; a test
// fixture derives from it so the folder is current before its members are
// built, and the old current folder comes back after they are gone.
struct TempWorkFolder {
  QTemporaryDir tmp;
  QString oldCwd = QDir::currentPath();

  TempWorkFolder() { QDir::setCurrent(tmp.path()); }
  ~TempWorkFolder() { QDir::setCurrent(oldCwd); }
  TempWorkFolder(const TempWorkFolder&) = delete;
  TempWorkFolder& operator=(const TempWorkFolder&) = delete;

  // Path of a file in the folder.
  QString path(const QString& name) const { return QDir(tmp.path()).filePath(name); }
};

}  // namespace neka::test
