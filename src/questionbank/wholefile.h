#pragma once
// Reading a whole question file for a command that needs all of it (the
// printed sheets, blank record deletion), refusing what it cannot take
// before the table is touched.

#include <QString>
#include <optional>

#include "questionbank/module1.h"

namespace neka {

// Largest question file the table takes: entries 1..199 and the empty entry
// the reading loop stores after the last record.
constexpr int kMaxWholeFileRecords = QuestionTable::kLast - 1;

struct WholeFileRefusal {
  enum Kind { Unreadable, TooManyRecords } kind;
  QString message;  // for the user: what is wrong and what to do
};

// Reads the question file at `path` with the reading loop (entries 1..N, an
// empty N + 1, currentRecord = N + 2) and sets `records` to N.  A path that
// names no readable file, or a file of more than kMaxWholeFileRecords
// records, is refused: nothing is read, no file is created and the table is
// left as it was.
std::optional<WholeFileRefusal> readWholeQuestionFile(Module1& m, const QString& path, int* records);

}  // namespace neka
