#pragma once
// Whole-file helpers for tests.

#include <QByteArray>
#include <QString>

namespace neka::test {

// Writes bytes to a file, replacing it; fails the test on error.
void writeFile(const QString& path, const QByteArray& bytes);
// The bytes of a file; empty when it cannot be read.
QByteArray readFile(const QString& path);

}  // namespace neka::test
