#pragma once
// Shared by the fuzz harnesses: the input as a file in a private folder,
// for readers that take a path.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace neka::fuzz {

inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Writes the input to `name` in one folder that lives for the whole run and
// returns its path.
inline QString asFile(const QByteArray& input, const char* name) {
  static QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) __builtin_trap();
  f.write(input);
  f.close();
  return path;
}

// A broken promise of the code under test: libFuzzer reports the crash.
inline void require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace neka::fuzz
