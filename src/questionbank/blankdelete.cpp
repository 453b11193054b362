/*
 * Parses the typed last record number, and writes the first m records of a question table through
 * QSaveFile. QSaveFile writes a temporary file and replaces the target only on commit().
 */
#include "questionbank/blankdelete.h"

#include <QLocale>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace neka::blankdelete {

std::optional<int> lastRecordNumber(const QString& entry) {
  // NFKC turns full-width digits and the full-width point into ASCII before parsing. For example,
  // "１２．５" becomes "12.5", which nearbyint rounds to 12, while "13.5" gives 14.
  const QString text = entry.normalized(QString::NormalizationForm_KC).trimmed();
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const double value = QLocale::c().toDouble(text, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // ties to even
  if (rounded < -32768 || rounded > 32767) return std::nullopt;
  return int(rounded);
}

bool writeFirstRecords(const QuestionTable& table, int sourceRecords, int m, const QString& path, QString* error) {
  QByteArray bytes;
  bytes.reserve(qsizetype(std::max(m, 0)) * MondaiRecord::kRecordLength);
  for (int i = 1; i <= m; ++i) bytes += (i <= sourceRecords ? table.record(i) : MondaiRecord::empty()).toBytes();
  // Unbuffered, so a short write shows in write() itself (a failed flush at
  // commit() would go unreported).
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    if (error) *error = out.errorString();
    return false;
  }
  if (out.write(bytes) != bytes.size() || out.error() != QFileDevice::NoError) {
    if (error) *error = out.errorString();
    // cancelWriting() makes QSaveFile discard the temporary file and leave the target untouched.
    out.cancelWriting();
    return false;
  }
  if (!out.commit()) {
    if (error) *error = out.errorString();
    return false;
  }
  return true;
}

}  // namespace neka::blankdelete
