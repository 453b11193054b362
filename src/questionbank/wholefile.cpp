#include "questionbank/wholefile.h"

#include <QFile>
#include <QFileInfo>

#include "platform/recordfile.h"
#include "questionbank/questionfile.h"

namespace neka {

namespace {

WholeFileRefusal unreadable(const QString& path) {
  return {WholeFileRefusal::Unreadable,
          QStringLiteral("問題ファイル「%1」を読めませんでした。\nファイルの一覧から問題ファイル（.nek）を選んでください。")
              .arg(path)};
}

}  // namespace

std::optional<WholeFileRefusal> readWholeQuestionFile(Module1& m, const QString& path, int* records) {
  // Checked before reading: opening a record file would create a missing
  // one, and a file too long for the table must not touch it at all.
  const QFileInfo info(path);
  QFile probe(path);
  if (!info.isFile() || !probe.open(QIODevice::ReadOnly)) return unreadable(path);
  probe.close();
  const qint64 n = info.size() / MondaiRecord::kRecordLength;
  if (n > kMaxWholeFileRecords)
    return WholeFileRefusal{WholeFileRefusal::TooManyRecords,
                            QStringLiteral("問題ファイル「%1」には %2 問あります。扱える問題ファイルは %3 問までです。")
                                .arg(path)
                                .arg(n)
                                .arg(kMaxWholeFileRecords)};
  try {
    readQuestionFile(m, path);
  } catch (const RecordError&) {
    return unreadable(path);
  } catch (const TableIndexError&) {  // the file grew while it was read
    return unreadable(path);
  }
  *records = m.currentRecord - 2;
  return std::nullopt;
}

}  // namespace neka
