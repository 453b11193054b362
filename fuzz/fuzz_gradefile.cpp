// A grade file of any bytes, read as the grades screen reads it, and the
// three reports made from it.

#include "fuzz_common.h"
#include "grades/gradefile.h"
#include "grades/gradereports.h"
#include "grades/seisekirecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace neka;
  const QString path = fuzz::asFile(fuzz::bytes(data, size), "seiseki");
  GradeTable table;
  QString error;
  if (!readGradeTable(path, table, &error)) return 0;
  gradereports::listLines(table);
  gradereports::printLines(table);
  gradereports::writeCsv(fuzz::asFile({}, "out.csv"), table);
  return 0;
}
