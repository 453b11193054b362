#pragma once
// Question files as CSV for spreadsheets, and the checks of a question file.
//
// Export writes UTF-8 with the header line
//   record,mondaibango,mondaibun,kaitou,betukaitou,kaisetu,zukeifile
// then one line per record (RFC 4180 quoting; line breaks inside a field are
// kept inside quotes).  `record` is the record number in the question file.
// Each field is written without its trailing fill (spaces and NULs).  A
// record of zero bytes only -- a gap left by writing past the end of a file --
// is not exported, and import leaves every record it is not given as zero
// bytes, so gaps survive a round trip.  A figure field that is blank in the
// file exports as a single space so that it imports blank again.
//
// Import takes what a spreadsheet saves: UTF-8 with or without a byte order
// mark, or code page 932 (the default of a Japanese spreadsheet), decided
// from the bytes.  Columns are found by their names, English or Japanese
// (レコード番号, 問題番号, 問題文, 解答, 別解答, 解説, 図形ファイル名), in any
// order; 問題文 and 解答 are needed.  Without a record column the rows are
// records 1, 2, 3, ... in order.  An empty figure cell imports as "clrt.jpg".
// At most 199 records: the study screen opens no larger file.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "questionbank/mondairecord.h"

namespace neka::questioncsv {

// Column names as export writes them, in order.
const QStringList& columns();
// The same columns' Japanese names, in the same order.
const QStringList& japaneseColumns();

// Records the study screen can take (its table needs one entry after the
// last): the most import writes.
constexpr int kMaxRecords = 199;

// Largest input read, in bytes: far above any question file or CSV of 199
// records (a question file of 199 records is 248,750 bytes; a CSV row takes
// at most about 4,000 bytes), so only something that is not one -- a device,
// an endless pipe, a wrong file -- reaches it.
constexpr qint64 kMaxInputBytes = 4 * 1024 * 1024;

// Where CSV input went wrong, as a spreadsheet shows it: the row (the header
// is row 1; a field holding line breaks is still one row) and the column.
struct InputError {
  int row = 0;
  int column = 0;      // from 1; 0 when the whole row is meant
  QString columnName;  // the name in the header, when there is one
  QString message;
  // "3 行目、D 列（解答）: message"
  QString toString() const;
};

// "A", "B", ..., "Z", "AA", ...
QString columnLetter(int column);

enum class Encoding { Utf8, Utf8WithBom, Cp932 };
// Decides the encoding from the bytes and decodes them.
QString decodeCsv(const QByteArray& bytes, Encoding& encoding);

// The field without its trailing spaces and NULs.
QString trimFill(const QString& field);

// True when all bytes are zero: a record never written.
bool isGapRecord(const char* data, qsizetype size);

// Number of characters in `text` that came from undecodable bytes.
int undecodableCount(const QString& text);

struct ExportSummary {
  qint64 records = 0;        // whole records in the file
  qint64 exported = 0;       // rows written
  qint64 trailingBytes = 0;  // bytes after the last whole record
  QStringList warnings;      // undecodable bytes, trailing piece
};

// The CSV of a question file's bytes.
QByteArray exportBytes(const QByteArray& fileBytes, ExportSummary* summary = nullptr);

// Builds the bytes of a question file from CSV bytes.  Records not named
// stay zero bytes.
std::optional<InputError> importBytes(const QByteArray& csv, QByteArray& fileBytes);

struct CheckReport {
  qint64 records = 0;
  qint64 trailingBytes = 0;
  QStringList problems;
  QStringList notes;
};

// Checks the bytes of a question file; figure files are looked for in
// `figureFolder`.
CheckReport checkQuestions(const QByteArray& fileBytes, const QString& figureFolder);

}  // namespace neka::questioncsv
