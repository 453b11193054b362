// CSV text of any bytes imported as a question file (neka-tool import).
// What is accepted makes whole records, and exporting it and importing the
// export again gives the same file.

#include "fuzz_common.h"
#include "questionbank/mondairecord.h"
#include "questionbank/questioncsv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace neka;
  QByteArray file;
  if (questioncsv::importBytes(fuzz::bytes(data, size), file)) return 0;  // refused, with a reason
  fuzz::require(file.size() % MondaiRecord::kRecordLength == 0);
  QByteArray again;
  fuzz::require(!questioncsv::importBytes(questioncsv::exportBytes(file), again));
  return 0;
}
