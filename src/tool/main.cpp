// neka-tool: exports, imports and checks NEKA question files without the
// program's screens, and prints question sheets as PDF.  See
// `neka-tool --help`.

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <memory>

#include "tool/tool.h"

int main(int argc, char* argv[]) {
  // A file-size limit fails the write (and the tool says so) instead of
  // killing the tool half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  // A command that draws text gets fonts, but needs no screen.
  const neka::tool::Command* command = argc > 1 ? neka::tool::findCommand(QString::fromLocal8Bit(argv[1])) : nullptr;
  std::unique_ptr<QCoreApplication> app;
  if (command && command->needsFonts) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  QFile out, err;
  out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
  err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
  return neka::tool::run(QCoreApplication::arguments().mid(1), out, err, fileno(stdout));
}
