/*
 * Dispatches neka-tool's command line: run takes the arguments without the program name, answers
 * help and version itself, and otherwise finds the named command in the list from commands() and
 * passes it the remaining arguments with an Io. Io bundles the output and error devices, plus
 * standard output's descriptor when known, so commands share one message prefix, one way of
 * reading and writing files and the same exit statuses. Usage and help text are both built from
 * that same list.
 */
#include "tool/tool.h"

#include <QFileInfo>

#include "platform/wholefile.h"
#include "questionbank/questioncsv.h"
#include "tool/commands.h"

#ifndef NEKA_VERSION
#define NEKA_VERSION "10.0"
#endif

namespace neka::tool {

// Built once, on first use, as a function-local static. Its order is the order that usage and
// --help list the commands. findCommand searches it front to back, so with a duplicate name the
// first entry wins.
const QList<Command>& commands() {
  static const QList<Command> list{exportCommand(), importCommand(), checkCommand(), sheetCommand()};
  return list;
}

// The pointer points into the static list, so it stays valid for the rest of the program.
const Command* findCommand(const QString& name) {
  for (const Command& c : commands())
    if (c.name == name) return &c;
  return nullptr;
}

QString versionText() { return QStringLiteral("neka-tool " NEKA_VERSION); }

namespace {

// Only the first command line carries the usage prefix and later ones start with an indent. The
// help and version line always ends the block.
QString usageText() {
  QString text;
  bool first = true;
  for (const Command& c : commands()) {
    text += (first ? QStringLiteral("使い方: neka-tool ") : QStringLiteral("        neka-tool ")) + c.synopsis + QLatin1Char('\n');
    first = false;
  }
  text += QStringLiteral("        neka-tool --help | --version\n");
  return text;
}

QString helpText() {
  QString text = usageText() + QStringLiteral("\nNEKA の問題ファイル（.nek）をコマンドラインで扱います。\n\nコマンド:\n");
  for (const Command& c : commands()) text += QStringLiteral("  ") + c.synopsis + QLatin1Char('\n') + c.help + QLatin1Char('\n');
  // Integer division shows the limit in whole megabytes: a limit of 5 MiB plus a few bytes still
  // prints 5.
  text += QStringLiteral(
      "入力は %1 MB まで読みます（199 問の問題ファイルや CSV はこれよりずっと小さくなります）。\n"
      "終了状態: 0 正常、1 問題が見つかったか入力を受け付けなかった、2 使い方の誤り。\n")
              .arg(questioncsv::kMaxInputBytes / (1024 * 1024));
  return text;
}

}  // namespace

void Io::print(const QString& text) { out.write(text.toUtf8()); }

void Io::message(const QString& text) {
  err.write((QStringLiteral("neka-tool: ") + text + QLatin1Char('\n')).toUtf8());
}

// Returns 2 so that a command can end with return io.usage(...). Everything here goes to standard
// error.
int Io::usage(const QString& why) {
  message(why);
  err.write(usageText().toUtf8());
  err.write(QStringLiteral("詳しくは「neka-tool --help」を見てください。\n").toUtf8());
  return 2;
}

bool Io::readInput(const QString& path, QByteArray& bytes) {
  QString reason;
  const QString shown = path == QLatin1String("-") ? QStringLiteral("標準入力") : path;
  switch (readFileLimited(path, questioncsv::kMaxInputBytes, bytes, &reason)) {
    case ReadProblem::None:
      return true;
    case ReadProblem::Missing:
      message(QStringLiteral("%1: ファイルがありません").arg(shown));
      return false;
    case ReadProblem::Folder:
      message(QStringLiteral("%1: フォルダーです。ファイルを指定してください").arg(shown));
      return false;
    case ReadProblem::CannotOpen:
      message(QStringLiteral("%1: 開けません（%2）").arg(shown, reason));
      return false;
    case ReadProblem::CannotRead:
      message(QStringLiteral("%1: 読めません（%2）").arg(shown, reason));
      return false;
    case ReadProblem::TooLarge:
      message(QStringLiteral("%1: 大きすぎるため読むのをやめました（%2 MB を超えています）。"
                             "199 問までの問題ファイルや CSV はこれよりずっと小さいので、問題ファイルや CSV ではないようです")
                  .arg(shown)
                  .arg(questioncsv::kMaxInputBytes / (1024 * 1024)));
      return false;
  }
  // Reached only if readFileLimited returns a value that none of the cases names.
  return false;
}

bool Io::writeOutput(const QString& path, const QByteArray& bytes) {
  QString reason;
  // An empty path (no -o given) and "-" both mean standard output. With a descriptor, writeAllTo
  // supplies the failure reason. Otherwise a short write on the device counts as a failure, and
  // the device's error string is the reason.
  if (path.isEmpty() || path == QLatin1String("-")) {
    if (outFd >= 0) {
      if (writeAllTo(outFd, bytes, &reason)) return true;
    } else if (out.write(bytes) == bytes.size()) {
      return true;
    } else {
      reason = out.errorString();
    }
    message(QStringLiteral("標準出力に書き込めません（%1）").arg(reason));
    return false;
  }
  // Looked at before writing, so the message can add that the file already there stays as it was.
  const bool replaced = QFileInfo(path).isFile();
  if (writeFileWhole(path, bytes, &reason)) return true;
  message(QStringLiteral("%1: 書き込めません（%2）%3")
              .arg(path, reason, replaced ? QStringLiteral("。前からあったファイルはそのままです") : QString()));
  return false;
}

// Stops at the first bad argument with why set; positional and output may already hold what came
// before. A later -o overrides an earlier one, and -o takes the next argument even if it starts
// with '-'. "--output=" with nothing after it leaves output empty, which writeOutput treats as
// standard output. Any other argument starting with '-', "-3" included, is refused, as is a name
// in flags when flagsGiven is null.
bool splitArgs(const QStringList& args, bool allowOutput, QStringList& positional, QString& output, QString& why,
               const QStringList& flags, QStringList* flagsGiven) {
  bool onlyPositional = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (onlyPositional || a == QLatin1String("-") || !a.startsWith(QLatin1Char('-'))) {
      positional << a;
    } else if (a == QLatin1String("--")) {
      onlyPositional = true;
    } else if (allowOutput && (a == QLatin1String("-o") || a == QLatin1String("--output"))) {
      if (i + 1 >= args.size()) {
        why = QStringLiteral("オプション %1 のあとに出力先のファイル名が必要です").arg(a);
        return false;
      }
      output = args[++i];
    } else if (allowOutput && a.startsWith(QLatin1String("--output="))) {
      output = a.mid(9);
    } else if (flags.contains(a) && flagsGiven) {
      *flagsGiven << a;
    } else {
      why = QStringLiteral("知らないオプション「%1」です").arg(a);
      return false;
    }
  }
  return true;
}

int run(const QStringList& args, QIODevice& out, QIODevice& err, int outFd) {
  Io io{out, err, outFd};
  if (args.isEmpty()) return io.usage(QStringLiteral("コマンドがありません"));
  const QString& name = args.first();
  const QStringList rest = args.mid(1);
  const auto isHelp = [](const QString& a) {
    return a == QLatin1String("-h") || a == QLatin1String("--help") || a == QLatin1String("help");
  };
  // -h or --help anywhere after the first argument, even after "--", prints help and returns 0
  // without running the command. The word help counts only as the first argument.
  if (isHelp(name) || rest.contains(QLatin1String("-h")) || rest.contains(QLatin1String("--help"))) {
    io.print(helpText());
    return 0;
  }
  if (name == QLatin1String("--version") || name == QLatin1String("-V") || name == QLatin1String("version")) {
    io.print(versionText() + QLatin1Char('\n'));
    return 0;
  }
  if (const Command* c = findCommand(name)) return c->run(rest, io);
  return io.usage(QStringLiteral("知らないコマンド「%1」です").arg(name));
}

}  // namespace neka::tool
