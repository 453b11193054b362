#pragma once
// Comma-separated text (RFC 4180), as spreadsheets read and write it.  One
// reader and one field writer for every CSV the programs read or write.

#include <QList>
#include <QString>
#include <QStringList>

namespace neka::csv {

struct Row {
  int row = 0;  // row of the sheet (from 1); an empty line is an empty row
  QStringList fields;
  QList<int> lines;  // physical line on which each field starts (from 1)
};

struct ParseError {
  int row = 0;     // row of the sheet (from 1)
  int column = 0;  // from 1
  int line = 0;    // physical line (from 1)
  enum Kind { Unclosed, TextAfterQuote, BareQuote } kind = Unclosed;
};

// Parses the text into rows.  Rows end at CR LF, LF or CR outside quotes; a
// line break inside quotes stays in the field.  Empty lines are skipped (a
// spreadsheet never writes one for a row) but counted in the row numbers,
// as a spreadsheet shows them.  Returns false with `error` set on
// malformed quoting.
bool parse(const QString& text, QList<Row>& rows, ParseError& error);

enum class EndBlanks { Quote, Keep };

// One field as written into a CSV line: quoted, its quotes doubled, when it
// holds a comma, a double quote or a line break, and with EndBlanks::Quote
// also when it starts or ends with a blank (so a reader that trims keeps it).
QString field(const QString& text, EndBlanks blanks = EndBlanks::Quote);

// Fields made by field() and joined by commas.
QString line(const QStringList& values, EndBlanks blanks = EndBlanks::Quote);

}  // namespace neka::csv
