/*
 * Reads a question file record by record into the table of a Module1, and counts a file's whole
 * records from its size alone.
 */
#include "questionbank/questionfile.h"

#include <QFileInfo>

#include "platform/recordfile.h"

namespace neka {

void readQuestionFile(Module1& m, const QString& path) {
  RecordFile f;
  if (!f.open(path, MondaiRecord::kRecordLength)) throw RecordError{QStringLiteral("cannot open %1").arg(path)};
  m.currentRecord = 1;
  QByteArray bytes;
  while (!f.eof()) {
    QuestionTable::check(m.currentRecord);
    f.read(m.currentRecord, bytes);
    m.table.store(m.currentRecord, MondaiRecord::fromBytes(bytes));
    ++m.currentRecord;
  }
}

qint64 questionRecordCount(const QString& path) {
  const QFileInfo fi(path);
  if (!fi.exists() || !fi.isFile()) return -1;
  // Integer division, so a trailing piece shorter than one record is not counted.
  return fi.size() / MondaiRecord::kRecordLength;
}

}  // namespace neka
