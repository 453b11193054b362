// A question file of any bytes: the study screen's reader, the record
// counter, the CSV export and the checker of neka-tool.

#include "fuzz_common.h"
#include "questionbank/module1.h"
#include "questionbank/mondairecord.h"
#include "questionbank/questioncsv.h"
#include "questionbank/questionfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace neka;
  const QByteArray input = fuzz::bytes(data, size);
  const QString path = fuzz::asFile(input, "q.nek");

  Module1 m;
  try {
    readQuestionFile(m, path);
  } catch (...) {
    // Too many records or an unreadable file: reported to the caller, fine.
  }
  fuzz::require(questionRecordCount(path) == static_cast<qint64>(size) / MondaiRecord::kRecordLength);

  questioncsv::ExportSummary summary;
  const QByteArray csv = questioncsv::exportBytes(input, &summary);
  fuzz::require(summary.trailingBytes == static_cast<qint64>(size) % MondaiRecord::kRecordLength);

  questioncsv::checkQuestions(input, QString());
  return 0;
}
