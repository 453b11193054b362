// The record file rules every question and grade file relies on.

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include "support/filesizelimit.h"
#include "support/files.h"
#include "platform/recordfile.h"
#include "questionbank/mondairecord.h"

using namespace neka;

using neka::test::readFile;
using neka::test::writeFile;

namespace {

// Small record length so that file contents can be written out by hand in the tests.
constexpr int kLen = 8;

// One whole record filled with c; for example, rec('a') is eight 'a' bytes.
QByteArray rec(char c) { return QByteArray(kLen, c); }

}  // namespace

class TestRecordFile : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  // Every slot shares this directory, so a file name used by an earlier slot may already exist.
  QString path(const QString& name) const { return dir_.filePath(name); }

 private Q_SLOTS:
  void openCreatesMissingFileEmpty() {
    const QString p = path("new.nek");
    RecordFile f;
    // A missing file is created with size 0, and eof starts false even when there are no records.
    QVERIFY(f.open(p, kLen));
    QVERIFY(QFile::exists(p));
    QCOMPARE(QFile(p).size(), 0);
    QCOMPARE(f.recordCount(), 0);
    QVERIFY(!f.eof());
  }

  void openFailsWhereNoFileCanBe() {
    RecordFile f;
    QVERIFY(!f.open(path("no/such/folder/x.nek"), kLen));
    // Opening a directory fails just as a missing folder does, and after a failed open isOpen is
    // false.
    QVERIFY(!f.open(dir_.path(), kLen));
    QVERIFY(!f.isOpen());
  }

  void readReturnsWholeRecords() {
    const QString p = path("three.nek");
    writeFile(p, rec('a') + rec('b') + rec('c'));
    RecordFile f;
    QVERIFY(f.open(p, kLen));
    QCOMPARE(f.recordCount(), 3);
    QByteArray out;
    // Records are numbered from 1 and can be read in any order.
    QVERIFY(f.read(2, out));
    QCOMPARE(out, rec('b'));
    QVERIFY(f.read(1, out));
    QCOMPARE(out, rec('a'));
    QVERIFY(f.read(3, out));
    QCOMPARE(out, rec('c'));
    QVERIFY(!f.eof());
  }

  void readPastEndIsEmptyAndSetsEof_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("record");
    QTest::newRow("empty file, record 1") << QByteArray() << 1;
    QTest::newRow("two records, record 3") << rec('a') + rec('b') << 3;
    QTest::newRow("two records, far past") << rec('a') + rec('b') << 1000;
    // Fifteen bytes are one record plus seven, so record 2 is incomplete and counts as past the
    // end.
    QTest::newRow("partial record is not a record") << rec('a') + QByteArray(kLen - 1, 'z') << 2;
  }
  void readPastEndIsEmptyAndSetsEof() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, record);
    const QString p = path("past.nek");
    writeFile(p, bytes);
    RecordFile f;
    QVERIFY(f.open(p, kLen));
    // out starts non-empty, to prove that a failed read clears it instead of leaving old bytes.
    QByteArray out("leftover");
    QVERIFY(!f.read(record, out));
    QVERIFY(out.isEmpty());
    QVERIFY(f.eof());
    f.close();
    // Reading past the end must not grow the file.
    QCOMPARE(readFile(p), bytes);  // the read did not lengthen the file
  }

  void eofClearUntilAFailedRead() {
    const QString p = path("eof.nek");
    writeFile(p, rec('a') + rec('b'));
    RecordFile f;
    QVERIFY(f.open(p, kLen));
    QByteArray out;
    QVERIFY(f.read(2, out));  // the last whole record
    QVERIFY(!f.eof());
    QVERIFY(!f.read(3, out));
    QVERIFY(f.eof());
    // Reopening clears it.
    QVERIFY(f.open(p, kLen));
    QVERIFY(!f.eof());
  }

  // The reading loop of every reader: runs K + 1 times and ends with n = K + 2.
  void readLoopRunsOnceMoreThanRecords_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("extraBytes");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one") << 1 << 0;
    QTest::newRow("five") << 5 << 0;
    QTest::newRow("five and a partial") << 5 << 3;
  }
  void readLoopRunsOnceMoreThanRecords() {
    QFETCH(int, records);
    QFETCH(int, extraBytes);
    QByteArray bytes;
    for (int i = 0; i < records; ++i) bytes += rec(char('a' + i));
    bytes += QByteArray(extraBytes, 'z');
    const QString p = path("loop.nek");
    writeFile(p, bytes);
    RecordFile f;
    QVERIFY(f.open(p, kLen));
    QList<QByteArray> stored;
    // n starts at 1. With K records, reads 1..K succeed, read K+1 fails and sets eof, and the loop
    // ends with n = K+2; with five records and a partial one, that is six passes and n = 7.
    int n = 1;
    QByteArray out;
    while (!f.eof()) {
      f.read(n, out);
      stored.append(out);
      ++n;
    }
    QCOMPARE(stored.size(), records + 1);
    QCOMPARE(n, records + 2);
    // The last entry is out as emptied by the failed read.
    QVERIFY(stored.last().isEmpty());
    for (int i = 0; i < records; ++i) QCOMPARE(stored[i], rec(char('a' + i)));
  }

  void writePastEndFillsGapWithZeroBytes() {
    const QString p = path("gap.nek");
    writeFile(p, rec('a'));
    {
      RecordFile f;
      QVERIFY(f.open(p, kLen));
      // Writing record 4 into a one-record file fills records 2 and 3 with zero bytes: 8 + 16 + 8
      // = 32 bytes.
      f.write(4, rec('d'));
      QCOMPARE(f.recordCount(), 4);
    }
    QCOMPARE(readFile(p), rec('a') + QByteArray(2 * kLen, '\0') + rec('d'));
  }

  void gapRecordReadsAsNulFields() {
    const QString p = path("gap.nek");
    // Removed first because writePastEndFillsGapWithZeroBytes left a file of this name in the
    // shared directory.
    QFile::remove(p);
    {
      RecordFile f;
      QVERIFY(f.open(p, MondaiRecord::kRecordLength));
      MondaiRecord r;
      r.kaitou = QStringLiteral("こたえ");
      f.write(3, r.toBytes());
    }
    RecordFile f;
    QVERIFY(f.open(p, MondaiRecord::kRecordLength));
    QByteArray out;
    QVERIFY(f.read(2, out));
    const MondaiRecord r = MondaiRecord::fromBytes(out);
    const QString fields[] = {r.mondaibango, r.mondaibun, r.kaitou, r.betukaitou, r.kaisetu, r.zukeifile};
    // Each field of a gap record decodes as its width of NUL characters, not as an empty string.
    for (int i = 0; i < 6; ++i) QCOMPARE(fields[i], QString(MondaiRecord::kWidths[i], QChar(0)));
    QVERIFY(!f.eof());
  }

  void recordNumbersBelowOneAreErrors_data() {
    QTest::addColumn<int>("record");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
  }
  void recordNumbersBelowOneAreErrors() {
    QFETCH(int, record);
    const QString p = path("bad.nek");
    writeFile(p, rec('a'));
    RecordFile f;
    QVERIFY(f.open(p, kLen));
    QByteArray out;
    // Both read and write throw RecordError for numbers below 1; neither sets eof nor changes the
    // file.
    QVERIFY_THROWS_EXCEPTION(RecordError, f.read(record, out));
    QVERIFY_THROWS_EXCEPTION(RecordError, f.write(record, rec('x')));
    QVERIFY(!f.eof());
    f.close();
    QCOMPARE(readFile(p), rec('a'));
  }

  void writeOfWrongSizeIsRefused() {
    const QString p = path("size.nek");
    writeFile(p, rec('a'));
    RecordFile f;
    QVERIFY(f.open(p, kLen));
    // Data must be exactly one record long; one byte over or one byte short both throw.
    QVERIFY_THROWS_EXCEPTION(RecordError, f.write(1, QByteArray(kLen + 1, 'x')));
    QVERIFY_THROWS_EXCEPTION(RecordError, f.write(1, QByteArray(kLen - 1, 'x')));
    f.close();
    QCOMPARE(readFile(p), rec('a'));
  }

  void openNeverShortens() {
    const QString p = path("long.nek");
    // Four records plus a four-byte tail, 36 bytes; writes and opens must keep the tail rather
    // than cut the file to whole records.
    const QByteArray before = rec('a') + rec('b') + rec('c') + rec('d') + "tail";
    writeFile(p, before);
    {
      RecordFile f;
      QVERIFY(f.open(p, kLen));
      f.write(1, rec('x'));
      f.write(2, rec('y'));
    }
    QCOMPARE(readFile(p), rec('x') + rec('y') + rec('c') + rec('d') + "tail");
    {
      RecordFile f;
      QVERIFY(f.open(p, kLen));  // open and close without writing
    }
    QCOMPARE(readFile(p).size(), before.size());
  }

  void writeTouchesOnlyItsOwnBytes() {
    const QString p = path("own.nek");
    const QByteArray before = rec('a') + rec('b') + rec('c');
    writeFile(p, before);
    RecordFile f;
    QVERIFY(f.open(p, kLen));
    f.write(2, rec('X'));
    QCOMPARE(readFile(p), rec('a') + rec('X') + rec('c'));
    // Over a trailing partial record: only the record's own bytes change.
    writeFile(p, rec('a') + "pp");
    QVERIFY(f.open(p, kLen));
    f.write(2, rec('Y'));
    QCOMPARE(readFile(p), rec('a') + rec('Y'));
  }

  void readOnlyFileCanBeReadButNotWritten() {
    // Read-only by its mode, and past a file-size limit of 0 while writing:
    // the mode stops other users, the limit stops root, so the write is
    // refused in every run.
    const QString p = path("ro.nek");
    writeFile(p, rec('a'));
    // Write permission is given back straight after open, before any check can fail and skip the
    // reset.
    QVERIFY(QFile::setPermissions(p, QFileDevice::ReadOwner));
    RecordFile f;
    const bool opened = f.open(p, kLen);
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(opened);
    QByteArray out;
    QVERIFY(f.read(1, out));
    QCOMPARE(out, rec('a'));
    bool threw = false;
    {
      // The limit lasts only for this block, so the close and the checks after it run without it.
      test::FileSizeLimit limit(0);
      QVERIFY(limit.ok());
      try {
        f.write(1, rec('b'));
      } catch (const RecordError&) {
        threw = true;
      }
    }
    f.close();
    QVERIFY(threw);
    QCOMPARE(readFile(p), rec('a'));
  }

  // Limit 19 = 2 × 8 + 3: record 3 starts at byte 16, so 3 bytes of 'Z' land before the limit.
  // Limit 27 = 3 × 8 + 3 does the same for a new record 4.
  void failedWritePutsThePreviousBytesBack_data() {
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("expected");
    // Records 1..3 of 'a', 'b', 'c'; the write of 'Z' stops 3 bytes in.
    QTest::newRow("rewrite of the last record") << 3 << (2 * kLen + 3) << rec('a') + rec('b') + rec('c');
    // A new record cut short: its bytes become zero bytes, a record never
    // written, not a part-record that a later write would complete.
    QTest::newRow("new record past the end") << 4 << (3 * kLen + 3) << rec('a') + rec('b') + rec('c') + QByteArray(3, '\0');
  }
  void failedWritePutsThePreviousBytesBack() {
    QFETCH(int, record);
    QFETCH(int, limit);
    QFETCH(QByteArray, expected);
    const QString p = path("torn.nek");
    writeFile(p, rec('a') + rec('b') + rec('c'));
    RecordFile f;
    QVERIFY(f.open(p, kLen));
    RecordError error;
    bool threw = false;
    {
      // Scoped to the write alone, so the later reads run without the limit.
      test::FileSizeLimit l(limit);
      QVERIFY(l.ok());
      try {
        f.write(record, rec('Z'));
      } catch (const RecordError& e) {
        threw = true;
        error = e;
      }
    }
    QVERIFY(threw);
    QCOMPARE(readFile(p), expected);
    // The system's reason, not "Unknown error".
    QCOMPARE(error.code, EFBIG);
    QVERIFY2(error.message.contains(QStringLiteral("上限")), qPrintable(error.message));
    // The file reads on as before.
    QByteArray out;
    QVERIFY(f.read(3, out));
    QCOMPARE(out, rec('c'));
    // The three zero bytes left by a failed new record are not a whole record, so record 4 still
    // does not read.
    QVERIFY(!f.read(4, out));
  }

  void readsInBlocksSeeWrites() {
    // Reads come from a block of records read ahead; a write in between is
    // seen by the next read.
    const QString p = path("block.nek");
    QByteArray all;
    // Record r holds letter (r - 1) % 26; for example, record 27 is 'a' again.
    for (int i = 0; i < 1000; ++i) all += rec(char('a' + i % 26));
    writeFile(p, all);
    RecordFile f;
    QVERIFY(f.open(p, kLen));
    QByteArray out;
    for (int r = 1; r <= 1000; ++r) {
      QVERIFY(f.read(r, out));
      QCOMPARE(out, rec(char('a' + (r - 1) % 26)));
    }
    // Record 10 is read first so that record 11 is already read ahead when it is overwritten.
    QVERIFY(f.read(10, out));
    f.write(11, rec('#'));
    QVERIFY(f.read(11, out));
    QCOMPARE(out, rec('#'));
    f.write(1001, rec('!'));
    QVERIFY(f.read(1001, out));
    QCOMPARE(out, rec('!'));
    QVERIFY(!f.read(1002, out));
    QVERIFY(f.eof());
  }

  void countZeroRecordsAcrossBlocks_data() {
    QTest::addColumn<int>("zerosBefore");  // never-written records before the first written one
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected");
    // A block holds 65,536 records of 8 bytes: runs that cross its end.
    QTest::newRow("none") << 0 << 1 << 0;
    QTest::newRow("one") << 1 << 1 << 1;
    // 1000 zero records before x; counting from record 400 covers 400 to 1000, that is 601.
    QTest::newRow("from the middle") << 1000 << 400 << 601;
    QTest::newRow("across a block") << 70000 << 1 << 70000;
    // From 65536 to 70000 is 4465 records, a run that starts in one block and ends in the next.
    QTest::newRow("across a block, from inside") << 70000 << 65536 << 4465;
    QTest::newRow("at the written one") << 70000 << 70001 << 0;
    // The count covers the run of zero records starting at from: records 70002 to 70004, three in
    // all, and the trailing half record is not counted.
    QTest::newRow("after it, to the end") << 70000 << 70002 << 3;
  }
  void countZeroRecordsAcrossBlocks() {
    QFETCH(int, zerosBefore);
    QFETCH(int, from);
    QFETCH(int, expected);
    const QString p = path("zeros.nek");
    // The written record, three never-written ones and half a record.
    writeFile(p, QByteArray(zerosBefore * kLen, '\0') + rec('x') + QByteArray(3 * kLen + kLen / 2, '\0'));
    RecordFile f;
    QVERIFY(f.open(p, kLen));
    QCOMPARE(f.countZeroRecords(from), qint64(expected));
    // Reads after the count still find every record.
    QByteArray out;
    // The count must leave the read-ahead state such that later reads still see the written record
    // and the end of the file.
    QVERIFY(f.read(zerosBefore + 1, out));
    QCOMPARE(out, rec('x'));
    QVERIFY(f.read(zerosBefore + 4, out));
    QCOMPARE(out, QByteArray(kLen, '\0'));
    QVERIFY(!f.read(zerosBefore + 5, out));
  }
};

QTEST_MAIN(TestRecordFile)
#include "test_recordfile.moc"
