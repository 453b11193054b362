// neka-tool: exports, imports and checks NEKA question files without the
// program's screens, and prints question sheets as PDF.  See
// `neka-tool --help` and `neka-tool sheet --help`.

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "tool/sheet.h"
#include "tool/tool.h"

int main(int argc, char* argv[]) {
  // A file-size limit fails the write (and the tool says so) instead of
  // killing the tool half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc > 1 && std::strcmp(argv[1], "sheet") == 0) return neka::tool::runSheet(argc, argv);
  QCoreApplication app(argc, argv);
  QFile out, err;
  out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
  err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
  return neka::tool::run(app.arguments().mid(1), out, err, fileno(stdout));
}
