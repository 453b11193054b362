#pragma once
// neka-tool's command line: the list of commands, usage and help, argument
// splitting, and the input and output rules every command follows.
//
// A command is one entry of commands() (src/tool/tool.cpp) made by a
// function declared in src/tool/commands.h and defined in its own file.

#include <QIODevice>
#include <QString>
#include <QStringList>

namespace neka::tool {

// Where a command's output and messages go.
struct Io {
  QIODevice& out;
  QIODevice& err;
  int outFd = -1;  // standard output's descriptor when `out` is it (the reason of a failed write)

  // Normal output (standard output).
  void print(const QString& text);
  // A message on standard error: "neka-tool: text".
  void message(const QString& text);
  // A wrong use: the reason, the usage lines and the hint; returns 2.
  int usage(const QString& why);

  // Reads a whole input file ("-" is standard input), up to the limit no
  // question file or CSV reaches.  Says what went wrong and returns false.
  bool readInput(const QString& path, QByteArray& bytes);
  // Writes a whole output: "-" is standard output; a regular file is
  // replaced only when complete; a device or FIFO is written into.  Says
  // what went wrong and returns false.
  bool writeOutput(const QString& path, const QByteArray& bytes);
};

struct Command {
  QString name;
  QString synopsis;  // "export FILE.nek [-o OUT.csv]"
  QString help;      // lines under the synopsis in --help, each indented
  int (*run)(const QStringList& args, Io& io);
  // The command draws text (fonts): it runs under a QGuiApplication, which
  // main creates for it without a screen.
  bool needsFonts = false;
};

// Every command, in the order --help lists them.
const QList<Command>& commands();

// The command called `name`, or null.
const Command* findCommand(const QString& name);

// "neka-tool 10.0"
QString versionText();

// Splits arguments into positionals and, when allowed, the value of
// -o/--output.  "-" is a positional; "--" ends the options.  Options named
// in `flags` (switches without a value) are allowed and collected, in the
// order given, into `flagsGiven`.
bool splitArgs(const QStringList& args, bool allowOutput, QStringList& positional, QString& output, QString& why,
               const QStringList& flags = {}, QStringList* flagsGiven = nullptr);

// Runs neka-tool: `args` without the program name.  Exit status: 0 ok, 1 a
// problem found or input refused, 2 wrong usage.
int run(const QStringList& args, QIODevice& out, QIODevice& err, int outFd = -1);

}  // namespace neka::tool
