#pragma once
// Blank record deletion: a question file cut down to its first M records,
// written as a new file (which may be the source itself).

#include <QString>
#include <optional>

#include "questionbank/questiontable.h"

namespace neka::blankdelete {

// The last record number typed into the input box, read as a 16-bit whole
// number: blanks around it are allowed, a fraction is rounded to the nearest
// whole number (a half to the even one), full-width digits count as digits.
// Nothing for an empty entry, text that is not a number, or a value outside
// -32768..32767.
std::optional<int> lastRecordNumber(const QString& entry);

// Writes records 1..m to `path`: record i is table entry i for i <= sourceRecords
// and a blank record (six fields of spaces) past the source's end.  m <= 0
// writes an empty file.  The file is written beside `path` and moved over it
// only when complete, so a failed write leaves `path` as it was; false with
// `error` set then.  m must not exceed the table (QuestionTable::kLast).
bool writeFirstRecords(const QuestionTable& table, int sourceRecords, int m, const QString& path, QString* error);

}  // namespace neka::blankdelete
