#pragma once
// The printed question sheets: the teacher's sheet with answers
// (kaitouprint) and the students' test sheet (mondaiprint), and the
// 50-character wrapping of long question texts and explanations.
//
// The lines are built here, without any printer; the procedures read the
// chosen question file into the shared question table and send the lines to
// a Printer one by one.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/printer.h"
#include "questionbank/module1.h"

namespace neka {

namespace sheets {

constexpr int kPieceWidth = 50;  // characters of one wrapped piece

QString separatorLine();   // 86 hyphens
QString testHeaderLine();  // 問題　　　番号[ ... ]     氏名[ ... ]
QString answerBoxLine();   // [解答欄]　[ 52 blanks ]
// "ファイル名[ path ]"
QString fileNameLine(const QString& path);
// "問題番号" and the question number field.
QString numberLine(const QString& mondaibango);
// "[解答]", the answer, "[別解]：" and the alternative, each at full width.
QString answerLine(const QString& kaitou, const QString& betukaitou);

// Scans `text` (a field of `width` characters) from its end: i = width + 1 - p
// for the position p of the last character that is neither a space nor NUL
// (a full-width space counts as content); nothing for a field of fill only.
std::optional<int> lastContent(const QString& text, int width);
// The pieces of a wrapped field: floor((width - a) / 50) + 1 runs of 50
// characters, with a from lastContent (0 when there is none); the last
// pieces are shorter or empty where the text ends.
QStringList wrap(const QString& text, int width);

// The question of the sheet with answers is wrapped only when it is longer
// than 50 characters and its third character is not a space.
bool answerSheetWraps(const QString& text);

}  // namespace sheets

// Procedures of the shared module.  Entry k = currentRecord.
std::optional<int> monlastpos(const Module1& m);
std::optional<int> kaisetulastpos(const Module1& m);
void monwrapprint(const Module1& m, Printer& printer);
void kaisetuwrapprint(const Module1& m, Printer& printer);

// What became of a sheet.  A file that cannot be read, or that holds more
// questions than the table takes, prints nothing and leaves the table as it
// was; a printer that fails says so.
struct SheetResult {
  enum Kind { Printed, Unreadable, TooManyRecords, PrinterFailed } kind = Printed;
  QString title;
  QString message;
  bool ok() const { return kind == Printed; }
};

// The sheets for the file `path` (the full path of the chosen file).
// mondaiprint calls `beforePrinting` once the file is read, before the first
// line is printed.
SheetResult kaitouprint(Module1& m, Printer& printer, const QString& path);
SheetResult mondaiprint(Module1& m, Printer& printer, const QString& path,
                        const std::function<void()>& beforePrinting = {});

}  // namespace neka
