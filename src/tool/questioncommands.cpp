// export, import and check: question files and the CSV a spreadsheet reads.

#include <QFileInfo>

#include "questionbank/questioncsv.h"
#include "tool/commands.h"

namespace neka::tool {
namespace {

using namespace neka::questioncsv;

int runExport(const QStringList& args, Io& io) {
  QStringList pos;
  QString output, why;
  // Export passes true where import and check pass false; only export's usage line offers -o.
  if (!splitArgs(args, true, pos, output, why)) return io.usage(why);
  if (pos.size() != 1) return io.usage(QStringLiteral("export には問題ファイルを1つ指定してください"));
  QByteArray bytes;
  if (!io.readInput(pos[0], bytes)) return 1;
  ExportSummary summary;
  // The CSV is built whole in memory before anything is written.
  const QByteArray csv = exportBytes(bytes, &summary);
  if (!io.writeOutput(output, csv)) return 1;
  // Warnings are printed only once the CSV is out; a failed write returns 1 without them.
  for (const QString& w : summary.warnings) io.message(QStringLiteral("%1: 注意: %2").arg(pos[0], w));
  return 0;
}

int runImport(const QStringList& args, Io& io) {
  QStringList pos;
  QString output, why;
  if (!splitArgs(args, false, pos, output, why)) return io.usage(why);
  if (pos.size() != 2) return io.usage(QStringLiteral("import には CSV ファイルと問題ファイルを指定してください"));
  const QString& csvPath = pos[0];
  const QString& outPath = pos[1];
  QByteArray csv;
  if (!io.readInput(csvPath, csv)) return 1;
  QByteArray bytes;
  // On a rejected CSV nothing is written, so an existing OUT.nek stays as it was; "-" is reported
  // as standard input.
  if (const auto e = importBytes(csv, bytes)) {
    io.message(QStringLiteral("%1: %2").arg(csvPath == QLatin1String("-") ? QStringLiteral("標準入力") : csvPath,
                                           e->toString()));
    io.message(QStringLiteral("%1 は書きませんでした").arg(outPath));
    return 1;
  }
  // Standard output skips the folder check below; any other path naming a folder is refused with
  // its own message rather than handed to writeOutput.
  if (outPath == QLatin1String("-")) return io.writeOutput(outPath, bytes) ? 0 : 1;
  if (QFileInfo(outPath).isDir()) {
    io.message(QStringLiteral("%1: フォルダーです。問題ファイルの名前を指定してください").arg(outPath));
    return 1;
  }
  return io.writeOutput(outPath, bytes) ? 0 : 1;
}

int runCheck(const QStringList& args, Io& io) {
  QStringList pos;
  QString output, why;
  if (!splitArgs(args, false, pos, output, why)) return io.usage(why);
  if (pos.isEmpty()) return io.usage(QStringLiteral("check には問題ファイルを指定してください"));
  int status = 0;
  // Each file is checked on its own: an unreadable one sets status 1 and the loop goes on to the
  // next.
  for (const QString& path : pos) {
    QByteArray bytes;
    if (!io.readInput(path, bytes)) {
      status = 1;
      continue;
    }
    // The file's absolute folder is passed in, so its figure names are looked up beside the
    // question file and not in the current folder.
    const CheckReport report = checkQuestions(bytes, QFileInfo(path).absolutePath());
    // One file's whole report is built first and printed in a single print call.
    QString text = QStringLiteral("%1: %2 問（レコード）\n").arg(path).arg(report.records);
    for (const QString& p : report.problems) text += QStringLiteral("%1: 問題点: %2\n").arg(path, p);
    for (const QString& n : report.notes) text += QStringLiteral("%1: 参考: %2\n").arg(path, n);
    if (report.problems.isEmpty())
      text += QStringLiteral("%1: 問題点はありません\n").arg(path);
    else
      text += QStringLiteral("%1: 問題点が %2 件あります\n").arg(path).arg(report.problems.size());
    io.print(text);
    // Notes alone leave the status at 0; only problems or an unreadable file make it 1.
    if (!report.problems.isEmpty()) status = 1;
  }
  return status;
}

}  // namespace

// Each maker returns name, usage line, help text and run function.
Command exportCommand() {
  return {QStringLiteral("export"), QStringLiteral("export FILE.nek [-o OUT.csv]"),
          QStringLiteral("      問題ファイルのレコードを UTF-8 の CSV にして、標準出力か OUT.csv に書きます。\n"
                         "      1 行目は record,mondaibango,mondaibun,kaitou,betukaitou,kaisetu,zukeifile です。\n"
                         "      一度も書かれていないレコード（0 のバイトだけ）は書きません。\n"),
          runExport};
}

// The help text gives the 199-question limit; it matches the study screen's largest set, one below
// the table's last row.
Command importCommand() {
  return {QStringLiteral("import"), QStringLiteral("import IN.csv OUT.nek"),
          QStringLiteral(
              "      CSV から問題ファイルを作ります（IN.csv に - を指定すると標準入力）。OUT.nek は、\n"
              "      CSV 全体を受け付けたときだけ、まるごと置き換えます。\n"
              "      CSV は UTF-8（BOM の有無は問いません）かシフトJIS（表計算ソフトの既定）で、\n"
              "      どちらかはバイトから判断します。1 行目は列の名前で、日本語でも英語でも構いません:\n"
              "        レコード番号 record, 問題番号 mondaibango, 問題文 mondaibun, 解答 kaitou,\n"
              "        別解答 betukaitou, 解説 kaisetu, 図形ファイル名 zukeifile\n"
              "      問題文と解答の列は必要です。レコード番号の列がなければ、行の順にレコード 1, 2, 3 …\n"
              "      になります。問題は 199 問（レコード番号 199）まで。各欄はシフトJISのバイト数で\n"
              "      問題番号 10、問題文 800、解答 50、別解答 50、解説 300、図形ファイル名 40 まで\n"
              "      （全角文字はその半分）。図形ファイル名が空なら \"clrt.jpg\"、空白1つなら空のままです。\n"),
          runImport};
}

Command checkCommand() {
  return {QStringLiteral("check"), QStringLiteral("check FILE.nek..."),
          QStringLiteral("      レコード数と問題点を報告します: 1 レコードに満たない切れ端、読めないバイト、\n"
                         "      学習画面で開ける 199 問を超えるレコード、同じフォルダーにない図形ファイル。\n"),
          runCheck};
}

}  // namespace neka::tool
