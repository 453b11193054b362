#pragma once
// Question files as UTF-8 CSV, and the file checks of neka-tool.
//
// CSV layout: the header line
//   record,mondaibango,mondaibun,kaitou,betukaitou,kaisetu,zukeifile
// then one line per record (RFC 4180 quoting; line breaks inside a field are
// kept inside quotes).  `record` is the record number in the question file.
// Export writes each field without its trailing fill (spaces and NULs).  A
// record of zero bytes only -- a gap left by writing past the end of a file --
// is not exported, and import leaves every record it is not given as zero
// bytes, so gaps survive a round trip.  An empty figure cell imports as
// "clrt.jpg"; a figure field that is blank in the file exports as a single
// space so that it imports blank again.

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "questionbank/mondairecord.h"

namespace neka::questioncsv {

// Column names, in order.
const QStringList& columns();

// Largest record number import accepts.
constexpr int kMaxRecord = 32767;
// Records the study screen can take (its table needs one entry after the last).
constexpr int kStudyRecords = 199;

// Where CSV input went wrong: line and column count from 1.
struct InputError {
  int line = 0;
  int column = 0;
  QString message;
  // "line 3, column 4 (kaitou): message"
  QString toString() const;
};

struct CsvRow {
  QStringList fields;
  QList<int> lines;  // line on which each field starts
};

// Parses RFC 4180 text.  Rows end at CR LF, LF or CR outside quotes; empty
// lines are skipped.
std::optional<InputError> parseCsv(const QString& text, QList<CsvRow>& rows);

// One CSV field, quoted when it holds a comma, quote or line break or starts
// or ends with a space.
QString csvField(const QString& text);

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

// Reads question records from `in` and writes the CSV to `out`.  Returns
// false with `error` set when writing fails.
bool exportCsv(QIODevice& in, QIODevice& out, ExportSummary& summary, QString& error);
// The CSV of a question file's bytes (for tests and small files).
QByteArray exportBytes(const QByteArray& fileBytes, ExportSummary* summary = nullptr);

// Builds the bytes of a question file from CSV text (UTF-8, with or without
// a byte order mark).  Records not named stay zero bytes.
std::optional<InputError> importBytes(const QByteArray& csv, QByteArray& fileBytes);

// Writes `fileBytes` to `path` through a temporary file in the same folder,
// replacing the file whole only when everything was written.
bool writeWhole(const QString& path, const QByteArray& fileBytes, QString& error);

struct CheckReport {
  qint64 records = 0;
  qint64 trailingBytes = 0;
  QStringList problems;
  QStringList notes;
};

// Checks question records read from `in`; figure files are looked for in
// `figureFolder`.
CheckReport checkQuestions(QIODevice& in, const QString& figureFolder);

// neka-tool: `args` without the program name.  Normal output goes to `out`,
// messages to `err`.  Returns the exit status: 0 ok, 1 a problem found or
// input refused, 2 wrong usage.
int runTool(const QStringList& args, QIODevice& out, QIODevice& err);

}  // namespace neka::questioncsv
