// neka-tool: exports, imports and checks NEKA question files without the
// program's screens.  See `neka-tool --help`.

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include "questionbank/questioncsv.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QFile out, err;
  out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
  err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
  return neka::questioncsv::runTool(app.arguments().mid(1), out, err);
}
