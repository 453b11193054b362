// sheet: a question file's sheet with answers or test sheet, written as PDF
// with the same lines and font as the print screen.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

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
  if (output.isEmpty()) return io.usage(QStringLiteral("sheet には -o で出力する PDF ファイルを指定してください"));
  // main makes the application a QGuiApplication for this command; without
  // one (a caller of run() that has only a QCoreApplication) there are no fonts.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    io.message(QStringLiteral("sheet: 文字を描けないため PDF を作れません（QGuiApplication がありません）"));
    return 1;
  }
  installFontSubstitutions();

  const bool answers = kinds[0] == kAnswers;
  const QString path = QDir::toNativeSeparators(QFileInfo(pos[0]).absoluteFilePath());
  // The printer writes the PDF into a file of its own; it then goes out by
  // the tool's rule for every output, so a sheet that fails leaves no
  // output file and an earlier one as it was.
  QTemporaryDir work;
  if (!work.isValid()) {
    io.message(QStringLiteral("作業用のフォルダーを作れません（%1）").arg(work.errorString()));
    return 1;
  }
  const QString pdf = work.filePath(QStringLiteral("sheet.pdf"));
  Module1 m;
  QtPrinter printer;
  printer.setPdfOutput(pdf);
  const SheetResult r = answers ? kaitouprint(m, printer, path) : mondaiprint(m, printer, path);
  if (!r.ok()) {
    io.message(r.message);
    return 1;
  }
  QFile made(pdf);
  if (!made.open(QIODevice::ReadOnly)) {
    io.message(QStringLiteral("%1: 作った PDF を読めません（%2）").arg(pdf, made.errorString()));
    return 1;
  }
  return io.writeOutput(output, made.readAll()) ? 0 : 1;
}

}  // namespace

Command sheetCommand() {
  return {QStringLiteral("sheet"), QStringLiteral("sheet FILE.nek --answers|--test -o OUT.pdf"),
          QStringLiteral("      印刷画面と同じ行と書体の問題用紙を PDF にして OUT.pdf に書きます。\n"
                         "      --answers は解答つきの問題用紙（問題解答印刷）、--test はテスト用紙（問題印刷）。\n"
                         "      見出しには問題ファイルの絶対パスが入ります。印刷できない問題ファイルなら\n"
                         "      何も書かず（前からあった OUT.pdf はそのまま）、終了状態は 1 です。\n"
                         "      OUT.pdf に - を指定すると標準出力に書きます。\n"),
          runSheet, true};
}

}  // namespace neka::tool
