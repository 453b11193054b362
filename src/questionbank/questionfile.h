#pragma once

#include <QString>

#include "questionbank/module1.h"

namespace neka {

// The reading loop every reader of a question file uses: currentRecord = 1;
// while end of file is not set, read record currentRecord into table entry
// currentRecord and add 1.  A file of N whole records fills entries 1..N,
// puts an empty record into N + 1 and leaves currentRecord at N + 2.
// Throws RecordError when the file cannot be opened and TableIndexError when
// the loop would pass entry 200 (entries up to 200 are then filled).
void readQuestionFile(Module1& m, const QString& path);

// Number of whole records in a question file; -1 when it cannot be opened.
qint64 questionRecordCount(const QString& path);

}  // namespace neka
