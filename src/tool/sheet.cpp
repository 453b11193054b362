// sheet: a question file's sheet with answers or test sheet, written as PDF
// with the same lines and font as the print screen.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "platform/qtprinter.h"
#include "printing/questionsheets.h"
#include "screens/form.h"
#include "tool/commands.h"

namespace neka::tool {
namespace {

const QString kAnswers = QStringLiteral("--answers");
const QString kTest = QStringLiteral("--test");

int runSheet(const QStringList& args, Io& io) {
  QStringList pos, kinds;
  QString output, why;
  if (!splitArgs(args, true, pos, output, why, {kAnswers, kTest}, &kinds)) return io.usage(why);
  if (pos.size() != 1) return io.usage(QStringLiteral("sheet には問題ファイルを1つ指定してください"));
  if (kinds.isEmpty()) return io.usage(QStringLiteral("sheet には --answers か --test を指定してください"));
  if (kinds.size() > 1) return io.usage(QStringLiteral("--answers と --test はどちらか一つだけ指定してください"));
  if (output.isEmpty() || output == QLatin1String("-"))
    return io.usage(QStringLiteral("sheet には -o で出力する PDF ファイルを指定してください"));
  // main makes the application a QGuiApplication for this command; without
  // one (a caller of run() that has only a QCoreApplication) there are no fonts.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    io.message(QStringLiteral("sheet: 文字を描けないため PDF を作れません（QGuiApplication がありません）"));
    return 1;
  }
  installFontSubstitutions();

  const bool answers = kinds[0] == kAnswers;
  const QString path = QDir::toNativeSeparators(QFileInfo(pos[0]).absoluteFilePath());
  const auto print = [&](const QString& pdf) {
    Module1 m;
    QtPrinter printer;
    printer.setPdfOutput(pdf);
    return answers ? kaitouprint(m, printer, path) : mondaiprint(m, printer, path);
  };
  const auto cannotWrite = [&](const QString& reason) {
    io.message(QStringLiteral("%1: 書き込めません（%2）").arg(output, reason));
    return 1;
  };

  const QFileInfo given(output);
  if (given.isDir()) return cannotWrite(QStringLiteral("フォルダーです"));
  // Only a regular file is replaced; a device or a pipe (/dev/stdout into a
  // pipe) is written into directly.
  if (given.exists() && !given.isFile()) {
    const SheetResult r = print(output);
    if (!r.ok()) io.message(r.message);
    return r.ok() ? 0 : 1;
  }

  // The PDF is written beside its target (the file a link points to) and
  // moved over it only when complete, so a sheet that fails leaves no
  // output file, and an earlier one as it was.
  const QFileInfo target(given.exists() ? given.canonicalFilePath() : given.absoluteFilePath());
  QTemporaryFile partial(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
  if (!partial.open()) return cannotWrite(partial.errorString());
  partial.close();
  // An ordinary file for the user, not the temporary file's owner-only mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(QFile::encodeName(partial.fileName()).constData(), 0666 & ~mask);

  const SheetResult r = print(partial.fileName());
  if (!r.ok()) {
    io.message(r.message);
    return 1;
  }
  if (std::rename(QFile::encodeName(partial.fileName()).constData(),
                  QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
    return cannotWrite(QString::fromLocal8Bit(std::strerror(errno)));
  partial.setAutoRemove(false);
  return 0;
}

}  // namespace

Command sheetCommand() {
  return {QStringLiteral("sheet"), QStringLiteral("sheet FILE.nek --answers|--test -o OUT.pdf"),
          QStringLiteral("      印刷画面と同じ行と書体の問題用紙を PDF にして OUT.pdf に書きます。\n"
                         "      --answers は解答つきの問題用紙（問題解答印刷）、--test はテスト用紙（問題印刷）。\n"
                         "      見出しには問題ファイルの絶対パスが入ります。印刷できない問題ファイルなら\n"
                         "      何も書かず（前からあった OUT.pdf はそのまま）、終了状態は 1 です。\n"),
          runSheet, true};
}

}  // namespace neka::tool
