/*
 * Reads CSV text one character at a time into rows, and writes fields and lines back. parse keeps
 * three counters: i is the place in the text, line counts physical lines (including those inside
 * quoted fields), and sheetRow counts spreadsheet rows, skipped empty lines included. Errors
 * report all three.
 */
#include "platform/csv.h"

namespace neka::csv {
namespace {

bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

}  // namespace

bool parse(const QString& text, QList<Row>& rows, ParseError& error) {
  rows.clear();
  const qsizetype n = text.size();
  qsizetype i = 0;
  int line = 1;
  int sheetRow = 1;
  // Consumes one line break at i (CR LF, LF or CR).
  auto takeLineBreak = [&] {
    if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
    ++i;
    ++line;
  };
  auto skipEmptyLines = [&] {
    while (i < n && isLineBreak(text[i])) {
      takeLineBreak();
      ++sheetRow;
    }
  };
  auto fail = [&](ParseError::Kind kind, int column, int atLine) {
    error = ParseError{sheetRow, column, atLine, kind};
    return false;
  };

  skipEmptyLines();
  // Empty text, or text made only of line breaks, gives no rows and succeeds.
  if (i >= n) return true;
  Row row;
  row.row = sheetRow;
  for (;;) {
    const int column = int(row.fields.size()) + 1;
    const int fieldLine = line;
    QString value;
    if (i < n && text[i] == QLatin1Char('"')) {
      ++i;
      for (;;) {
        if (i >= n) return fail(ParseError::Unclosed, column, fieldLine);
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
          // A doubled quote inside quotes adds one quote, so "a""b" reads as a"b.
          if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
            value += c;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        // A lone CR or an LF counts a line; the CR of a CR LF does not, so the pair counts once.
        if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && (i + 1 >= n || text[i + 1] != QLatin1Char('\n'))))
          ++line;
        value += c;
        ++i;
      }
      // After the closing quote only a comma, a line break or the end may follow, so "a"x fails.
      if (i < n && text[i] != QLatin1Char(',') && !isLineBreak(text[i]))
        return fail(ParseError::TextAfterQuote, column, line);
    } else {
      const qsizetype start = i;
      while (i < n && text[i] != QLatin1Char(',') && !isLineBreak(text[i])) {
        // A quote inside an unquoted field is an error rather than text.
        if (text[i] == QLatin1Char('"')) return fail(ParseError::BareQuote, column, line);
        ++i;
      }
      value = text.mid(start, i - start);
    }
    row.fields << value;
    row.lines << fieldLine;
    if (i >= n) {
      rows << row;
      break;
    }
    if (text[i] == QLatin1Char(',')) {
      ++i;
      continue;  // a comma at the very end still opens an (empty) field
    }
    takeLineBreak();
    ++sheetRow;
    rows << row;
    row = {};
    // Empty lines after a row are skipped here, so the next row number counts them, and text
    // ending in breaks adds no empty row.
    skipEmptyLines();
    row.row = sheetRow;
    if (i >= n) break;
  }
  return true;
}

QString field(const QString& text, EndBlanks blanks) {
  bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
               text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
  if (blanks == EndBlanks::Quote)
    quote = quote || text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
  if (!quote) return text;
  QString q = text;
  q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

QString line(const QStringList& values, EndBlanks blanks) {
  QString out;
  for (qsizetype i = 0; i < values.size(); ++i) {
    if (i) out += QLatin1Char(',');
    out += field(values[i], blanks);
  }
  return out;
}

}  // namespace neka::csv
