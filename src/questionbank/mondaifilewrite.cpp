/*
 * Writes table entries 1 to currentRecord - 1 into the same record slots. A currentRecord of 1 or
 * less writes nothing, and either caught exception type becomes false.
 */
#include "questionbank/mondaifilewrite.h"

#include "platform/recordfile.h"

namespace neka {

bool mondaifilewrite(Module1& m, const QString& path) {
  RecordFile f;
  if (!f.open(path, MondaiRecord::kRecordLength)) return false;
  try {
    const int last = m.currentRecord;
    for (int i = 1; i <= last - 1; ++i) f.write(i, m.table.record(i).toBytes());
  } catch (const RecordError&) {
    return false;
  } catch (const TableIndexError&) {
    return false;
  }
  return true;
}

}  // namespace neka
