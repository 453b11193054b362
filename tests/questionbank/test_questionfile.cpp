// The question record layout, the reading loop and mondaifilewrite.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/files.h"
#include "platform/cp932.h"
#include "platform/recordfile.h"
#include "questionbank/mondaifilewrite.h"
#include "questionbank/mondairecord.h"
#include "questionbank/module1.h"
#include "questionbank/questionfile.h"

using namespace neka;

using neka::test::readFile;
using neka::test::writeFile;

namespace {

// Byte length of one record; each record sits at a multiple of it in the file, so record n starts
// at (n - 1) * kLen.
constexpr int kLen = MondaiRecord::kRecordLength;

// Builds a record whose number and question text depend on i, with a CRLF and non-ASCII text in
// the question, while the answer is the same for every i so readers can check it padded to its
// width.
MondaiRecord sample(int i) {
  MondaiRecord r;
  r.mondaibango = QString::number(i);
  r.mondaibun = QStringLiteral("「山%1」の読みは？\r\n２行目").arg(i);
  r.kaitou = QStringLiteral("やま");
  r.betukaitou = QStringLiteral("さん");
  r.kaisetu = QStringLiteral("訓読みと音読み");
  r.zukeifile = QStringLiteral("clrt.jpg");
  return r;
}

// A file of whole records, each all one byte; the writing tests use it to see which records were
// overwritten and which kept their old bytes.
QByteArray fileOf(int records, char fill) {
  QByteArray b;
  for (int i = 0; i < records; ++i) b += QByteArray(kLen, fill);
  return b;
}

// Offsets of the six fields in a record.
constexpr int kOffsets[] = {0, 10, 810, 860, 910, 1210};

}  // namespace

class TestQuestionFile : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString path(const QString& name) const { return dir_.filePath(name); }

 private Q_SLOTS:
  // One letter per field shows that each field starts at its offset and that the rest of its width
  // is spaces: 'M' lands at byte 10 and bytes 11 to 809 are blanks.
  void layoutOffsetsAndWidths() {
    MondaiRecord r;
    r.mondaibango = QStringLiteral("B");
    r.mondaibun = QStringLiteral("M");
    r.kaitou = QStringLiteral("K");
    r.betukaitou = QStringLiteral("E");
    r.kaisetu = QStringLiteral("S");
    r.zukeifile = QStringLiteral("Z");
    const QByteArray b = r.toBytes();
    QCOMPARE(b.size(), kLen);
    const char marks[] = {'B', 'M', 'K', 'E', 'S', 'Z'};
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(b.at(kOffsets[i]), marks[i]);
      QCOMPARE(b.mid(kOffsets[i] + 1, MondaiRecord::kWidths[i] - 1), QByteArray(MondaiRecord::kWidths[i] - 1, ' '));
    }
  }

  // Four hundred two-byte characters fill the 800-byte question field exactly, so the 401st
  // character is dropped; read back, the field is padded with spaces to 800 characters, giving 400
  // kanji and 400 spaces.
  void fullWidthQuestionTextFillsTheField() {
    const QString kanji400 = QString(400, QChar(0x6F22));  // 漢
    MondaiRecord r;
    r.mondaibun = kanji400 + QStringLiteral("字");
    const QByteArray b = r.toBytes();
    QCOMPARE(b.size(), kLen);
    QByteArray expected;
    for (int i = 0; i < 400; ++i) expected += QByteArray::fromHex("8ABF");
    QCOMPARE(b.mid(10, 800), expected);
    QCOMPARE(MondaiRecord::fromBytes(b).mondaibun, kanji400 + QString(400, QLatin1Char(' ')));
  }

  // Five ASCII bytes take five of the 800 bytes and the remaining 795 are spaces; decoding gives
  // back 800 characters.
  void asciiQuestionTextIsFilledWithSpaces() {
    MondaiRecord r;
    r.mondaibun = QStringLiteral("abcde");
    const QByteArray b = r.toBytes();
    QCOMPARE(b.mid(10, 800), QByteArray("abcde") + QByteArray(795, ' '));
    QCOMPARE(MondaiRecord::fromBytes(b).mondaibun, QStringLiteral("abcde") + QString(795, QLatin1Char(' ')));
  }

  // Read-back width counts characters, not bytes: three two-byte characters take 6 of the answer's
  // 50 bytes with 44 spaces after, and decode to 3 characters plus 47 spaces, 50 in all.
  void fullWidthAnswerReadsBackFilledToFiftyCharacters() {
    MondaiRecord r;
    r.kaitou = QStringLiteral("ＡＢＣ");
    const QByteArray b = r.toBytes();
    QCOMPARE(b.mid(810, 50), QByteArray::fromHex("826082618262") + QByteArray(44, ' '));
    const QString back = MondaiRecord::fromBytes(b).kaitou;
    QCOMPARE(back.size(), 50);
    QCOMPARE(back, QStringLiteral("ＡＢＣ") + QString(47, QLatin1Char(' ')));
  }

  void figureNameWithSpaces() {
    MondaiRecord r;
    r.zukeifile = QStringLiteral("clrt.jpg");
    const QByteArray b = r.toBytes();
    QCOMPARE(b.mid(1210, 40), QByteArray("clrt.jpg") + QByteArray(32, ' '));
    QCOMPARE(MondaiRecord::fromBytes(b).zukeifile, QStringLiteral("clrt.jpg") + QString(32, QLatin1Char(' ')));
  }

  // A default record writes every field as spaces, so decoding it gives blank fields at full width
  // rather than empty strings.
  void blankRecordReadsAsSpaces() {
    const MondaiRecord r = MondaiRecord::fromBytes(MondaiRecord().toBytes());
    QCOMPARE(r.mondaibun, QString(800, QLatin1Char(' ')));
    QCOMPARE(r.zukeifile, QString(40, QLatin1Char(' ')));
  }

  void readLoopFillsTableAndOneEmptyEntry_data() {
    QTest::addColumn<int>("records");
    QTest::newRow("none") << 0;
    QTest::newRow("three") << 3;
    // With 199 records the empty entry falls on 200, the last entry the loop fills without
    // throwing, as readLoopStopsAtEntry200 shows.
    QTest::newRow("199, the most the table takes") << 199;
  }
  // Reading K records fills entries 1 to K, clears entry K + 1 and leaves currentRecord at K + 2;
  // with 3 records entry 4 is empty, currentRecord is 5 and entry 5 keeps "old".
  void readLoopFillsTableAndOneEmptyEntry() {
    QFETCH(int, records);
    QByteArray bytes;
    for (int i = 1; i <= records; ++i) bytes += sample(i).toBytes();
    const QString p = path("loop.nek");
    writeFile(p, bytes);
    Module1 m;
    // Entries beyond K + 1 keep what they held.
    const bool hasEntryAfter = records + 2 <= QuestionTable::kLast;
    // Seeded only when entry K + 2 lies inside the table.
    if (hasEntryAfter) m.table.kaitou[records + 2] = QStringLiteral("old");
    readQuestionFile(m, p);
    QCOMPARE(m.currentRecord, records + 2);
    // The two-character answer reads back as 2 characters plus 48 spaces, the answer field's width
    // of 50.
    for (int i = 1; i <= records; ++i) QCOMPARE(m.table.record(i).kaitou, QStringLiteral("やま") + QString(48, QLatin1Char(' ')));
    if (records > 0) QCOMPARE(m.table.mondaibango[records], QString::number(records).leftJustified(10));
    QVERIFY(m.table.mondaibun[records + 1].isEmpty());
    QVERIFY(m.table.zukeifile[records + 1].isEmpty());
    if (hasEntryAfter) QCOMPARE(m.table.kaitou[records + 2], QStringLiteral("old"));
    QVERIFY(m.table.mondaibun[0].isEmpty());
    QCOMPARE(readFile(p), bytes);
  }

  // Of 205 records, 200 are stored; the loop throws TableIndexError on reaching entry 201 and
  // leaves currentRecord there.
  void readLoopStopsAtEntry200() {
    const QString p = path("big.nek");
    writeFile(p, fileOf(205, 'x'));
    Module1 m;
    QVERIFY_THROWS_EXCEPTION(TableIndexError, readQuestionFile(m, p));
    QCOMPARE(m.table.mondaibango[200], QStringLiteral("xxxxxxxxxx"));
    QCOMPARE(m.currentRecord, 201);
  }

  // Asking for record 3 of a two-record file fails and sets eof; whichever branch the choice below
  // takes, the result is a record with every field empty.
  void readingRecordPastTheEnd() {
    const QString p = path("two.nek");
    const QByteArray bytes = sample(1).toBytes() + sample(2).toBytes();
    writeFile(p, bytes);
    RecordFile f;
    QVERIFY(f.open(p, kLen));
    QByteArray out;
    QVERIFY(!f.read(3, out));
    QVERIFY(f.eof());
    const MondaiRecord r = out.isEmpty() ? MondaiRecord::empty() : MondaiRecord::fromBytes(out);
    QVERIFY(r.mondaibango.isEmpty() && r.mondaibun.isEmpty() && r.kaitou.isEmpty() && r.betukaitou.isEmpty() &&
            r.kaisetu.isEmpty() && r.zukeifile.isEmpty());
    // Decoding no bytes gives empty text, not the 800 spaces a blank record decodes to.
    QVERIFY(MondaiRecord::fromBytes(out).mondaibun.isEmpty());
    f.close();
    QCOMPARE(readFile(p), bytes);
  }

  // Writing only record 3 makes the file three records long; records 1 and 2 read back as NUL
  // characters at full width, and currentRecord is 3 + 2.
  void gapsReadBackAsNulFields() {
    const QString p = path("gaps.nek");
    {
      // Destroyed at the end of the block, before the file size is checked.
      RecordFile f;
      QVERIFY(f.open(p, kLen));
      f.write(3, sample(3).toBytes());
    }
    QCOMPARE(QFile(p).size(), 3 * kLen);
    Module1 m;
    readQuestionFile(m, p);
    QCOMPARE(m.currentRecord, 5);
    QCOMPARE(m.table.mondaibun[1], QString(800, QChar(0)));
    QCOMPARE(m.table.zukeifile[2], QString(40, QChar(0)));
    QCOMPARE(m.table.kaitou[3].trimmed(), QStringLiteral("やま"));
  }

  // Only entries 1 to currentRecord - 1 are written, each at its record position; entry 4 holds a
  // record but currentRecord 4 stops before it.
  void writeFileWritesRecordsOneToCurrentMinusOne() {
    const QString p = path("three.nek");
    Module1 m;
    for (int i = 1; i <= 3; ++i) m.table.store(i, sample(i));
    m.table.store(4, sample(4));  // entry 4 is not written
    m.currentRecord = 4;
    QVERIFY(mondaifilewrite(m, p));
    const QByteArray b = readFile(p);
    QCOMPARE(b.size(), 3 * kLen);
    for (int i = 1; i <= 3; ++i) QCOMPARE(b.mid((i - 1) * kLen, kLen), sample(i).toBytes());
  }

  // Writing three records over a ten-record file overwrites the first three in place and keeps
  // records 4 to 10; the file is not cut short.
  void writeOverLongerFileKeepsTheRest() {
    const QString p = path("ten.nek");
    const QByteArray before = fileOf(10, 'o');
    writeFile(p, before);
    Module1 m;
    for (int i = 1; i <= 3; ++i) m.table.store(i, sample(i));
    m.currentRecord = 4;
    QVERIFY(mondaifilewrite(m, p));
    const QByteArray b = readFile(p);
    QCOMPARE(b.size(), before.size());
    QCOMPARE(b.left(kLen), sample(1).toBytes());
    QCOMPARE(b.mid(2 * kLen, kLen), sample(3).toBytes());
    QCOMPARE(b.mid(3 * kLen), before.mid(3 * kLen));
  }

  // With currentRecord 1 there is nothing to write: a new file is created empty and an existing
  // one is left byte for byte.
  void writeWithNothingEntered() {
    Module1 m;
    m.currentRecord = 1;
    const QString fresh = path("fresh.nek");
    QVERIFY(mondaifilewrite(m, fresh));
    QVERIFY(QFile::exists(fresh));
    QCOMPARE(QFile(fresh).size(), 0);
    const QString old = path("old.nek");
    writeFile(old, fileOf(2, 'q'));
    QVERIFY(mondaifilewrite(m, old));
    QCOMPARE(readFile(old), fileOf(2, 'q'));
  }

  void writeTableTextExactlyAsTyped() {
    // Entries typed into boxes have no fill; entries read from a file carry it.
    // Both give the same bytes.
    const QString p = path("typed.nek");
    Module1 m;
    m.table.store(1, sample(1));
    // fromBytes pads every field to its width, so this entry differs from entry 1 only in trailing
    // spaces.
    m.table.store(2, MondaiRecord::fromBytes(sample(1).toBytes()));
    m.currentRecord = 3;
    QVERIFY(mondaifilewrite(m, p));
    const QByteArray b = readFile(p);
    QCOMPARE(b.left(kLen), b.mid(kLen));
  }

  // Each failure returns false, the first being a path whose folder does not exist.
  void writeFailureKeepsWhatWasWritten() {
    Module1 m;
    m.currentRecord = 4;
    QVERIFY(!mondaifilewrite(m, path("no/such/folder/x.nek")));
    // An index past the table ends the writing; the records before it stay.
    const QString p = path("over.nek");
    m.table.store(200, sample(200));
    // currentRecord 202 asks for entries up to 201; records 1 to 200 are written, the last being
    // entry 200, before index 201 stops the loop.
    m.currentRecord = 202;
    QVERIFY(!mondaifilewrite(m, p));
    QCOMPARE(QFile(p).size(), 200 * kLen);
    QCOMPARE(readFile(p).mid(199 * kLen), sample(200).toBytes());
  }

  // Only whole records are counted, so the seven trailing bytes are ignored; a missing file gives
  // -1 and is not created, and a folder gives -1 too.
  void recordCount() {
    const QString p = path("count.nek");
    writeFile(p, fileOf(3, 'a') + "partial");
    QCOMPARE(questionRecordCount(p), 3);
    QCOMPARE(questionRecordCount(path("missing.nek")), -1);
    QVERIFY(!QFile::exists(path("missing.nek")));
    QCOMPARE(questionRecordCount(dir_.path()), -1);
  }
};

QTEST_MAIN(TestQuestionFile)
#include "test_questionfile.moc"
