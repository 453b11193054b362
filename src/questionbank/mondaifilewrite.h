#pragma once

#include <QString>

#include "questionbank/module1.h"

namespace neka {

// Writes questions 1 to currentRecord - 1 of the table to `path` as records
// 1 to currentRecord - 1.  The file is created when missing and never
// shortened.  Returns false when the file could not be opened or a write
// failed; records written before the failure stay written.
bool mondaifilewrite(Module1& m, const QString& path);

}  // namespace neka
