#pragma once
// The three grade reports built from the grade table: the list on screen,
// the printed table and the CSV file.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "grades/seisekirecord.h"
#include "questionbank/module1.h"

namespace neka::gradereports {

// Heading of the list on screen.
QString listHeading();
// The name up to and including its first half-width blank (a full-width
// blank does not cut it).  A name without a half-width blank is kept whole.
QString shortName(const QString& name);
// The list on screen: appends one blank to every name of the table (the
// names keep it, the CSV written afterwards carries it too) and returns the
// heading followed by one line per record, in record order.  Fields keep
// what the file held, character 0 included.
QStringList listLines(GradeTable& table);
// The same lines as runs: `count` equal lines in a row (the never-written
// records of a large grade file), for a list that builds its rows on demand.
struct ListRun {
  QString line;
  qsizetype count = 1;
};
QList<ListRun> listRuns(GradeTable& table);
// The line of one record whose name already has its extra blank.
QString listLine(const SeisekiRecord& rec);
// The run of `count` lines of a record as read from the file: the name gets
// its extra blank here (for a list built straight from the file).
ListRun listRun(SeisekiRecord rec, qsizetype count);

// The printed table: title, separator, then each record followed by a
// separator.  Fields at their full width.
QString printTitle();
QString printSeparator();  // 86 hyphens
QStringList printLines(const GradeTable& table);

// The CSV file, code page 932, CR LF after every line (the last included).
// Values keep their full width and trailing blanks; a value holding a comma,
// a double quote or a line break is quoted, its quotes doubled (RFC 4180).
// Character 0 of a never-written record is written as a blank.
QString csvHeading();
QString csvValue(const QString& value);
QStringList csvLines(const GradeTable& table);  // heading included, no line ends
QByteArray csvBytes(const GradeTable& table);

// Writes the CSV as the whole file: a file already there is replaced only
// once the new one is complete, so a failure leaves it as it was.  Returns
// false with the system's reason in *error.
bool writeCsv(const QString& path, const GradeTable& table, QString* error = nullptr);

}  // namespace neka::gradereports
