// neka-tool: exports, imports and checks NEKA question files without the
// program's screens, and prints question sheets as PDF.  See
// `neka-tool --help` and `neka-tool sheet --help`.

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstring>

#include "questionbank/questioncsv.h"
#include "tool/sheet.h"

int main(int argc, char* argv[]) {
  if (argc > 1 && std::strcmp(argv[1], "sheet") == 0) return neka::tool::runSheet(argc, argv);
  QCoreApplication app(argc, argv);
  QFile out, err;
  out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
  err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
  return neka::questioncsv::runTool(app.arguments().mid(1), out, err);
}
