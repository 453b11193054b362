/*
 * Turns a typed student number into a grade record number, writes one grade at that record of the
 * grade file, reads the whole file back into a GradeTable, and words the messages a student sees
 * when a grade is not stored. A caller first runs studentRecordNumber, then passes
 * StudentNumber::record to writeGradeRecord; the two gradeNotSavedMessage overloads turn either
 * step's problem into text. readGradeTable is built on forEachGradeRun, which hands each run of
 * never-written records over as a single call.
 */
#include "grades/gradefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/recordfile.h"
#include "questionbank/halfwidth.h"

namespace neka {
namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

// The number is parsed on its digit strings rather than through a double, so the rounding is exact
// and nothing is lost to binary fractions: "2.5" gives whole "2" and fraction "5", and 2 is even,
// so it stays 2; "3.5" gives 4; "2.51" gives 3 because a later fraction digit is non-zero.
StudentNumber studentRecordNumber(const QString& typed) {
  StudentNumber r;
  // Students often type with the Japanese input switched on.
  const QString s = halfWidthNumber(typed).trimmed();  // half- and full-width blanks
  if (s.isEmpty()) {
    r.problem = StudentNumberProblem::Empty;
    return r;
  }
  qsizetype i = 0;
  bool negative = false;
  if (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')) {
    negative = s[i] == QLatin1Char('-');
    ++i;
  }
  QString whole, fraction;
  while (i < s.size() && isDigit(s[i])) whole += s[i++];
  if (i < s.size() && s[i] == QLatin1Char('.')) {
    ++i;
    while (i < s.size() && isDigit(s[i])) fraction += s[i++];
  }
  // Catches text after the number, and also a lone sign or a lone point with no digit on either
  // side.
  if (i != s.size() || (whole.isEmpty() && fraction.isEmpty())) {
    r.problem = StudentNumberProblem::NotANumber;
    return r;
  }
  while (whole.size() > 1 && whole.front() == QLatin1Char('0')) whole.remove(0, 1);
  // Far more digits than any record number: too large, whatever follows.
  if (whole.size() > 9) {
    // The sign decides which problem a very long number gets: "-1234567890" is reported as below
    // one, not as too large.
    r.problem = negative ? StudentNumberProblem::BelowOne : StudentNumberProblem::TooLarge;
    return r;
  }
  // A number with no whole part, such as ".7", starts from 0 and may still round up to 1.
  qint64 value = whole.isEmpty() ? 0 : whole.toLongLong();
  // Round the fraction exactly, on its digits: above one half goes up, below
  // goes down, exactly one half goes to the even neighbour.
  if (!fraction.isEmpty()) {
    const QChar first = fraction[0];
    bool restNonZero = false;
    for (qsizetype k = 1; k < fraction.size(); ++k)
      if (fraction[k] != QLatin1Char('0')) restNonZero = true;
    if (first > QLatin1Char('5') || (first == QLatin1Char('5') && (restNonZero || value % 2 == 1))) ++value;
  }
  // The sign is tested here, after rounding, so "-0.4" and "-0" are reported as below one, and so
  // are "0" and "0.4" through value < 1.
  if (negative || value < 1) {
    r.problem = StudentNumberProblem::BelowOne;
    return r;
  }
  // The whole part has at most nine digits at this point, so value plus the rounding step cannot
  // overflow qint64.
  if (value > kLargestStudentNumber) {
    r.problem = StudentNumberProblem::TooLarge;
    return r;
  }
  r.record = value;
  return r;
}

// The range is checked before the file is touched, so a number out of range never makes the file
// grow; res.path is set first so that every failure message can name the file.
GradeWriteResult writeGradeRecord(const QString& path, qint64 record, const SeisekiRecord& rec) {
  GradeWriteResult res;
  res.path = QFileInfo(path).absoluteFilePath();
  if (record < 1 || record > kLargestStudentNumber) {
    res.problem = GradeWriteProblem::WriteFailed;
    res.detail = QStringLiteral("番号は1から%1までです").arg(kLargestStudentNumber);
    return res;
  }
  const QFileInfo info(path);
  // An existing path that is not a regular file, such as a folder, gets CannotOpen with an empty
  // detail.
  if (info.exists() && !info.isFile()) {
    res.problem = GradeWriteProblem::CannotOpen;
    return res;
  }
  // Testing this before opening lets the student be told that the file is read-only, rather than
  // getting the general open failure.
  if (info.exists() && !info.isWritable()) {
    res.problem = GradeWriteProblem::ReadOnly;
    return res;
  }
  RecordFile file;
  if (!file.open(path, SeisekiRecord::kRecordLength)) {
    res.problem = GradeWriteProblem::CannotOpen;
    res.detail = file.errorString();
    return res;
  }
  try {
    file.write(record, rec.toBytes());
  } catch (const RecordError& e) {
    // A full disk or a file-size limit can stop the write part of the way
    // through its record; the record file has put the record's previous
    // bytes back.  The file is not shortened: that could cut off a record
    // that another student wrote meanwhile.
    file.close();
    res.problem = GradeWriteProblem::WriteFailed;
    res.detail = e.message;
    return res;
  }
  file.close();
  return res;
}

// Walks the file from record 1: the run of zero records starting at r is passed on as one call and
// skipped, then the record after it is read. For example, if three zero records are counted at r =
// 1, add gets neverWritten() with count 3, record 4 is read, and the walk goes on from 5; a read
// that returns false ends the loop.
bool forEachGradeRun(const QString& path, const std::function<void(const SeisekiRecord&, qsizetype)>& add,
                     QString* error) {
  // A folder is refused with the fixed reason "folder" before RecordFile is asked to open it.
  if (QFileInfo(path).isDir()) {
    if (error) *error = QStringLiteral("folder");
    return false;
  }
  RecordFile file;
  if (!file.open(path, SeisekiRecord::kRecordLength)) {
    if (error) *error = file.errorString();
    return false;
  }
  try {
    QByteArray bytes;
    // Never-written records come as one run: a file of one grade at 99999
    // is mostly such records.
    for (qint64 r = 1;;) {
      const qint64 blank = file.countZeroRecords(r);
      if (blank > 0) add(SeisekiRecord::neverWritten(), blank);
      r += blank;
      if (!file.read(r, bytes)) break;
      add(SeisekiRecord::fromBytes(bytes), 1);
      ++r;
    }
  } catch (const RecordError& e) {
    if (error) *error = e.message;
    return false;
  }
  return true;
}

// The reservation counts only whole records, since the division truncates; the extra slot is for
// entry 0. Each insert copies one implicitly shared string count times, so a run costs no new text
// per record.
bool readGradeTable(const QString& path, GradeTable& table, QString* error) {
  table.clear();
  const qint64 n = QFileInfo(path).size() / SeisekiRecord::kRecordLength;
  for (QStringList* l : {&table.bango, &table.simei, &table.tokuten, &table.seikaisu, &table.mondaisu, &table.jikan})
    l->reserve(n + 1);
  // Never-written records share the one set of never-written texts.
  const bool ok = forEachGradeRun(
      path,
      [&](const SeisekiRecord& rec, qsizetype count) {
        table.bango.insert(table.bango.size(), count, rec.bango);
        table.simei.insert(table.simei.size(), count, rec.simei);
        table.tokuten.insert(table.tokuten.size(), count, rec.tokuten);
        table.seikaisu.insert(table.seikaisu.size(), count, rec.seikaisu);
        table.mondaisu.insert(table.mondaisu.size(), count, rec.mondaisu);
        table.jikan.insert(table.jikan.size(), count, rec.jikan);
      },
      error);
  // Clearing here keeps the rows read before a failure from staying in the table.
  if (!ok) table.clear();
  return ok;
}

// The text shown is what the student typed, only trimmed, not the half-width form that was parsed.
QString gradeNotSavedMessage(const StudentNumber& number, const QString& typed) {
  const QString tail = QStringLiteral("\n番号を確かめてから、もう一度「結果画面表示」を選んでください。");
  switch (number.problem) {
    case StudentNumberProblem::None:
      return {};
    case StudentNumberProblem::Empty:
      return QStringLiteral("番号が入力されていないため、成績は保存されませんでした。") + tail;
    case StudentNumberProblem::NotANumber:
      return QStringLiteral("番号「%1」は数字ではないため、成績は保存されませんでした。").arg(typed.trimmed()) + tail;
    case StudentNumberProblem::BelowOne:
      return QStringLiteral("番号「%1」は1より小さいため、成績は保存されませんでした。番号は1以上です。").arg(typed.trimmed()) + tail;
    case StudentNumberProblem::TooLarge:
      return QStringLiteral("番号「%1」は大きすぎるため、成績は保存されませんでした。番号は%2までです。")
                 .arg(typed.trimmed())
                 .arg(kLargestStudentNumber) +
             tail;
  }
  // Reached only for a value outside the enumerators.
  return {};
}

QString gradeNotSavedMessage(const GradeWriteResult& result) {
  switch (result.problem) {
    case GradeWriteProblem::None:
      return {};
    case GradeWriteProblem::CannotOpen:
      return QStringLiteral("成績ファイル「%1」を開けなかったため、成績は保存されませんでした。\n"
                            "フォルダーがないか、書き込みが許可されていません。先生に知らせてください。")
          .arg(QDir::toNativeSeparators(result.path));
    case GradeWriteProblem::ReadOnly:
      return QStringLiteral("成績ファイル「%1」は読み取り専用のため、成績は保存されませんでした。先生に知らせてください。")
          .arg(QDir::toNativeSeparators(result.path));
    case GradeWriteProblem::WriteFailed:
      // A range failure from writeGradeRecord also fills detail, so it is shown as the reason; a
      // failed write with no detail falls back to the disk-full wording.
      if (!result.detail.isEmpty())
        return QStringLiteral("成績ファイル「%1」に書き込めなかったため、成績は保存されませんでした。\n"
                              "理由：%2。先生に知らせてください。")
            .arg(QDir::toNativeSeparators(result.path), result.detail);
      return QStringLiteral("成績ファイル「%1」に書き込めなかったため、成績は保存されませんでした。\n"
                            "ディスクがいっぱいか、書き込みが許可されていません。先生に知らせてください。")
          .arg(QDir::toNativeSeparators(result.path));
  }
  return {};
}

}  // namespace neka
