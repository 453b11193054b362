// neka-tool: exports, imports and checks NEKA question files without the
// program's screens.  See `neka-tool --help`.

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>

#include "tool/tool.h"

int main(int argc, char* argv[]) {
  // A file-size limit fails the write (and the tool says so) instead of
  // killing the tool half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  QCoreApplication app(argc, argv);
  QFile out, err;
  out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
  err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
  return neka::tool::run(app.arguments().mid(1), out, err, fileno(stdout));
}
