/*
 * Builds the fixed text lines of both sheets and the 50-character pieces of long fields. Printing
 * reads the chosen file into the shared table and walks records 1..n with Module1::currentRecord
 * as the cursor. The wrap wrappers read whichever record currentRecord names, so the print loops
 * must advance that field rather than a local index. A refused file returns before any printer
 * call, and a printer failure shows only at endDoc().
 */
#include "printing/questionsheets.h"

#include "questionbank/wholefile.h"

namespace neka {
namespace sheets {
namespace {

bool isFill(QChar c) { return c == QLatin1Char(' ') || c == QChar(0); }

}  // namespace

QString separatorLine() { return QString(86, QLatin1Char('-')); }

QString testHeaderLine() {
  return QStringLiteral("問題　　　番号[") + QString(13, QLatin1Char(' ')) + QStringLiteral("]") +
         QString(5, QLatin1Char(' ')) + QStringLiteral("氏名[") + QString(37, QLatin1Char(' ')) + QStringLiteral("]");
}

QString answerBoxLine() { return QStringLiteral("[解答欄]　[") + QString(52, QLatin1Char(' ')) + QStringLiteral("]"); }

QString fileNameLine(const QString& path) { return QStringLiteral("ファイル名[ ") + path + QStringLiteral(" ]"); }

QString numberLine(const QString& mondaibango) { return QStringLiteral("問題番号") + mondaibango; }

QString answerLine(const QString& kaitou, const QString& betukaitou) {
  return QStringLiteral("[解答]") + kaitou + QStringLiteral("[別解]：") + betukaitou;
}

// Example: width 800 and a 120-character text whose last character is not fill. Positions 800 down
// to 121 are skipped as past the end, and position 120 gives i = 681.
std::optional<int> lastContent(const QString& text, int width) {
  for (int i = 1; i <= width; ++i) {
    const int p = width + 1 - i;  // position, from 1
    if (p > text.size()) continue;  // past a short text: nothing there
    if (!isFill(text[p - 1])) return i;
  }
  return std::nullopt;
}

QStringList wrap(const QString& text, int width) {
  const int a = lastContent(text, width).value_or(0);
  // Continuing that example: (800 - 681) / 50 + 1 = 3 pieces, covering characters 1 to 150. A
  // field of fill only gives a = 0 and 800 / 50 + 1 = 17 pieces, where pieces past the text's end
  // are empty.
  const int lines = (width - a) / kPieceWidth + 1;
  QStringList out;
  out.reserve(lines);
  for (int j = 0; j < lines; ++j) out << text.mid(qsizetype(j) * kPieceWidth, kPieceWidth);
  return out;
}

// The size test comes first, so text[2] is read only when the text has more than 50 characters.
bool answerSheetWraps(const QString& text) { return text.size() > kPieceWidth && text[2] != QLatin1Char(' '); }

}  // namespace sheets

std::optional<int> monlastpos(const Module1& m) {
  return sheets::lastContent(m.table.mondaibun[m.currentRecord], MondaiRecord::kBun);
}

std::optional<int> kaisetulastpos(const Module1& m) {
  return sheets::lastContent(m.table.kaisetu[m.currentRecord], MondaiRecord::kKaisetu);
}

void monwrapprint(const Module1& m, Printer& printer) {
  for (const QString& line : sheets::wrap(m.table.mondaibun[m.currentRecord], MondaiRecord::kBun))
    printer.printLine(line);
}

void kaisetuwrapprint(const Module1& m, Printer& printer) {
  for (const QString& line : sheets::wrap(m.table.kaisetu[m.currentRecord], MondaiRecord::kKaisetu))
    printer.printLine(line);
}

namespace {

SheetResult printerFailed(const Printer& printer) {
  return {SheetResult::PrinterFailed, printFailedTitle(), printFailedText(printer)};
}

// Reads the file; a refusal becomes the sheet's result.
std::optional<SheetResult> readForSheet(Module1& m, const QString& path, int* n) {
  const std::optional<WholeFileRefusal> refused = readWholeQuestionFile(m, path, n);
  if (!refused) return std::nullopt;
  // Any refusal other than Unreadable is reported as TooManyRecords, with a note that nothing was
  // printed.
  return SheetResult{refused->kind == WholeFileRefusal::Unreadable ? SheetResult::Unreadable : SheetResult::TooManyRecords,
                     QStringLiteral("印刷"), refused->message + QStringLiteral("\n何も印刷していません。")};
}

}  // namespace

SheetResult kaitouprint(Module1& m, Printer& printer, const QString& path) {
  int n = 0;
  if (std::optional<SheetResult> refused = readForSheet(m, path, &n)) return *refused;
  printer.setFontName(QStringLiteral("ＭＳ 明朝"));
  printer.printLine(sheets::fileNameLine(path));
  // The loop advances the shared cursor because monwrapprint and kaisetuwrapprint read the record
  // it names. It is left at n + 1 afterwards.
  for (m.currentRecord = 1; m.currentRecord <= n; ++m.currentRecord) {
    const int k = m.currentRecord;
    printer.printLine(sheets::numberLine(m.table.mondaibango[k]));
    if (sheets::answerSheetWraps(m.table.mondaibun[k])) monwrapprint(m, printer);
    else printer.printLine(m.table.mondaibun[k]);
    printer.printLine(sheets::answerLine(m.table.kaitou[k], m.table.betukaitou[k]));
    if (sheets::answerSheetWraps(m.table.kaisetu[k])) kaisetuwrapprint(m, printer);
    else printer.printLine(m.table.kaisetu[k]);
    printer.printLine(sheets::separatorLine());
  }
  if (!printer.endDoc()) return printerFailed(printer);
  // A default SheetResult has kind Printed, which ok() reports as success.
  return {};
}

SheetResult mondaiprint(Module1& m, Printer& printer, const QString& path,
                        const std::function<void()>& beforePrinting) {
  int n = 0;
  if (std::optional<SheetResult> refused = readForSheet(m, path, &n)) return *refused;
  // Called only after a successful read, so a refused file never triggers it.
  if (beforePrinting) beforePrinting();
  printer.setFontName(QStringLiteral("ＭＳ 明朝"));
  printer.printLine(sheets::testHeaderLine());
  printer.printLine(sheets::separatorLine());
  for (m.currentRecord = 1; m.currentRecord <= n; ++m.currentRecord) {
    printer.printLine(sheets::numberLine(m.table.mondaibango[m.currentRecord]));
    // Unlike the sheet with answers, the test sheet always wraps the question text.
    monwrapprint(m, printer);
    printer.printLine(sheets::answerBoxLine());
    printer.printLine(sheets::separatorLine());
  }
  if (!printer.endDoc()) return printerFailed(printer);
  return {};
}

}  // namespace neka
