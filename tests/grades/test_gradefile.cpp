// The grade file: record numbers from student numbers, writing one grade,
// reading them all, failures that lose nothing, many writers at once.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "grades/gradefile.h"
#include "support/filesizelimit.h"

using namespace neka;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare the same in the checks below.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from this helper on failure and mark the test failed, but the
// calling test goes on running its own checks.
void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

// Only the number, name and score vary; the other three fields are fixed at 17, 20 and 125, and
// the last one is the time (jikan), as later comparisons show.
SeisekiRecord grade(int number, const QString& name, int score = 85) {
  return {QString::number(number), name, QString::number(score), QStringLiteral("17"), QStringLiteral("20"),
          QStringLiteral("125")};
}

// The grade a writer process stores for its number.
SeisekiRecord childGrade(int number) {
  // Every field is derived from the number, so each writer's record differs and can be checked
  // after the run; for 96 the fields are 96, 96 % 101 = 96, 96 % 21 = 12, 20 and 96 * 7 = 672.
  return {QString::number(number), QStringLiteral("生徒%1").arg(number), QString::number(number % 101),
          QString::number(number % 21), QStringLiteral("20"), QString::number(number * 7)};
}

// When main sees this as the first argument, the executable runs as one writer process instead of
// the test suite.
const char* const kChildFlag = "--write-grade";

}  // namespace

class TestGradeFile : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void studentNumbers_data();
  void studentNumbers();
  void firstGradeMakesRoomBelowIt();
  void sameNumberReplacesItsRecord();
  void numberKeepsWhatWasTyped();
  void readingIgnoresPartOfARecord();
  void readingAMissingFileCreatesItEmpty();
  void readingAFolderFails();
  void tableGrowsPastOneHundred();
  void neverWrittenRecordsComeAsRuns();
  void missingFolderWritesNothing();
  void unwritableFileIsLeftAlone_data();
  void unwritableFileIsLeftAlone();
  void diskFullPartWayLeavesOtherRecords();
  void failedRewriteKeepsThePreviousGrade();
  void manyWritersAtOnce();
  void messagesSayWhy();
};

void TestGradeFile::studentNumbers_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("problem");
  QTest::addColumn<qint64>("record");
  const int ok = int(StudentNumberProblem::None);
  QTest::newRow("plain") << "5" << ok << qint64(5);
  QTest::newRow("blanks around") << "  7 " << ok << qint64(7);
  QTest::newRow("full-width digits") << QStringLiteral("１２") << ok << qint64(12);
  QTest::newRow("full-width blanks around") << QStringLiteral("　１２　") << ok << qint64(12);
  QTest::newRow("leading zeros") << QStringLiteral("００７") << ok << qint64(7);
  QTest::newRow("plus sign") << "+4" << ok << qint64(4);
  QTest::newRow("half to even down") << "2.5" << ok << qint64(2);
  QTest::newRow("half to even up") << "3.5" << ok << qint64(4);
  QTest::newRow("above half") << "2.51" << ok << qint64(3);
  QTest::newRow("below half") << "2.49999" << ok << qint64(2);
  QTest::newRow("full-width fraction") << QStringLiteral("１２．５") << ok << qint64(12);
  QTest::newRow("largest") << "99999" << ok << qint64(99999);
  // The record number in failing rows is only a placeholder, since studentNumbers compares the
  // record only when the parse reports no problem.
  QTest::newRow("empty") << "" << int(StudentNumberProblem::Empty) << qint64(0);
  QTest::newRow("blanks only") << QStringLiteral(" 　") << int(StudentNumberProblem::Empty) << qint64(0);
  QTest::newRow("letters") << "abc" << int(StudentNumberProblem::NotANumber) << qint64(0);
  QTest::newRow("inner blank") << "1 2" << int(StudentNumberProblem::NotANumber) << qint64(0);
  QTest::newRow("exponent") << "1e3" << int(StudentNumberProblem::NotANumber) << qint64(0);
  QTest::newRow("point alone") << "." << int(StudentNumberProblem::NotANumber) << qint64(0);
  QTest::newRow("zero") << "0" << int(StudentNumberProblem::BelowOne) << qint64(0);
  QTest::newRow("half rounds to zero") << "0.5" << int(StudentNumberProblem::BelowOne) << qint64(0);
  QTest::newRow("negative") << "-3" << int(StudentNumberProblem::BelowOne) << qint64(0);
  QTest::newRow("one above largest") << "100000" << int(StudentNumberProblem::TooLarge) << qint64(0);
  QTest::newRow("rounds above largest") << "99999.5" << int(StudentNumberProblem::TooLarge) << qint64(0);
  QTest::newRow("beyond 32 bits") << "12345678901234567890" << int(StudentNumberProblem::TooLarge) << qint64(0);
}

void TestGradeFile::studentNumbers() {
  QFETCH(QString, typed);
  QFETCH(int, problem);
  QFETCH(qint64, record);
  const StudentNumber n = studentRecordNumber(typed);
  QCOMPARE(int(n.problem), problem);
  if (n.ok()) QCOMPARE(n.record, record);
}

// Record n lives at byte offset (n - 1) * 80, so writing record 5 into a new file first leaves 4 *
// 80 = 320 zero bytes, then the 80 record bytes, 400 in all.
void TestGradeFile::firstGradeMakesRoomBelowIt() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seiseki"));
  const SeisekiRecord r = grade(5, QStringLiteral("山田花子"));
  QVERIFY(writeGradeRecord(path, 5, r).ok());
  const QByteArray bytes = readAll(path);
  QCOMPARE(bytes.size(), 400);
  QCOMPARE(bytes.left(320), QByteArray(320, '\0'));
  QCOMPARE(bytes.mid(320), r.toBytes());

  GradeTable t;
  QVERIFY(readGradeTable(path, t));
  QCOMPARE(t.count(), 5);
  // Table entries are indexed by record number, so entry 0 exists but holds nothing, and count()
  // is 5, not 6.
  QCOMPARE(t.bango[0], QString());  // entry 0 stays empty
  // A record made only of zero bytes reads back as character 0, not as blanks.
  QCOMPARE(t.bango[1], QString(10, QChar(0)));
  QCOMPARE(t.simei[5], QStringLiteral("山田花子") + QString(26, QLatin1Char(' ')));
  QCOMPARE(t.jikan[5], QStringLiteral("125       "));
}

// Record 3 sits at bytes 160..239 and record 5 at 320..399; rewriting record 5 keeps the size at
// 400 and leaves record 3 byte for byte.
void TestGradeFile::sameNumberReplacesItsRecord() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seiseki"));
  QVERIFY(writeGradeRecord(path, 3, grade(3, QStringLiteral("A"))).ok());
  QVERIFY(writeGradeRecord(path, 5, grade(5, QStringLiteral("B"))).ok());
  QVERIFY(writeGradeRecord(path, 5, grade(5, QStringLiteral("C"), 40)).ok());
  const QByteArray bytes = readAll(path);
  QCOMPARE(bytes.size(), 400);
  QCOMPARE(bytes.mid(160, 80), grade(3, QStringLiteral("A")).toBytes());
  QCOMPARE(bytes.mid(320, 80), grade(5, QStringLiteral("C"), 40).toBytes());
}

// The position comes from the normalized number (12, at offset 11 * 80 = 880), while the number
// field keeps the full-width text as typed, encoded into the record's bytes.
void TestGradeFile::numberKeepsWhatWasTyped() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seiseki"));
  const StudentNumber n = studentRecordNumber(QStringLiteral("１２"));
  QVERIFY(n.ok());
  SeisekiRecord r = grade(12, QStringLiteral("X"));
  r.bango = QStringLiteral("１２");
  QVERIFY(writeGradeRecord(path, n.record, r).ok());
  const QByteArray bytes = readAll(path);
  QCOMPARE(bytes.size(), 12 * 80);
  QCOMPARE(bytes.mid(11 * 80, 10), QByteArray("\x82\x50\x82\x51      "));
}

// One stray byte after a whole record is not a record: the count stays 1 and the file keeps its 81
// bytes.
void TestGradeFile::readingIgnoresPartOfARecord() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seiseki"));
  writeAll(path, grade(1, QStringLiteral("A")).toBytes() + QByteArray("Z"));
  GradeTable t;
  QVERIFY(readGradeTable(path, t));
  QCOMPARE(t.count(), 1);
  QCOMPARE(t.simei[1], QStringLiteral("A") + QString(29, QLatin1Char(' ')));
  QCOMPARE(readAll(path).size(), 81);  // reading changes nothing
}

// The stale entry added before reading shows that the table is reset rather than appended to, and
// the missing file is created with size 0.
void TestGradeFile::readingAMissingFileCreatesItEmpty() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seiseki"));
  GradeTable t;
  t.clear();
  t.bango << QStringLiteral("old");
  QVERIFY(readGradeTable(path, t));
  QCOMPARE(t.count(), 0);
  QVERIFY(QFile::exists(path));
  QCOMPARE(QFileInfo(path).size(), 0);
}

// A trailing slash makes the path a directory; reading fails, leaves the table empty and fills in
// the error text.
void TestGradeFile::readingAFolderFails() {
  QTemporaryDir dir;
  GradeTable t;
  QString error;
  QVERIFY(!readGradeTable(dir.path() + QLatin1Char('/'), t, &error));
  QCOMPARE(t.count(), 0);
  QVERIFY(!error.isEmpty());
}

// With 150 records, the checks at 150 and 101 show the table is not held to 100 entries.
void TestGradeFile::tableGrowsPastOneHundred() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seiseki"));
  QByteArray bytes;
  for (int i = 1; i <= 150; ++i) bytes += grade(i, QStringLiteral("N%1").arg(i)).toBytes();
  writeAll(path, bytes);
  GradeTable t;
  QVERIFY(readGradeTable(path, t));
  QCOMPARE(t.count(), 150);
  QCOMPARE(t.bango[150], QStringLiteral("150       "));
  QCOMPARE(t.simei[101].trimmed(), QStringLiteral("N101"));
}

void TestGradeFile::neverWrittenRecordsComeAsRuns() {
  // Records 1-2 and 5-7 were never written, 3 and 4 hold grades, the file
  // ends in half a record.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seiseki"));
  // The file holds 7 whole records (560 bytes) plus 40 zero bytes that do not make up a record.
  const QByteArray zero(80, '\0');
  writeAll(path, zero + zero + grade(3, QStringLiteral("C")).toBytes() + grade(4, QStringLiteral("D")).toBytes() + zero +
                     zero + zero + QByteArray(40, '\0'));
  QList<QPair<QString, qsizetype>> runs;
  // Equal consecutive records come as one call with the record and its count; the trailing 40
  // bytes add nothing to the last run of 3.
  QVERIFY(forEachGradeRun(path, [&](const SeisekiRecord& r, qsizetype count) { runs.append({r.bango, count}); }));
  const QString never(10, QChar(0));
  QCOMPARE(runs, (QList<QPair<QString, qsizetype>>{{never, 2},
                                                   {QStringLiteral("3         "), 1},
                                                   {QStringLiteral("4         "), 1},
                                                   {never, 3}}));
  // The table holds every record, each run spelled out.
  GradeTable t;
  // readGradeTable, by contrast, stores one entry per record, including each never-written one.
  QVERIFY(readGradeTable(path, t));
  QCOMPARE(t.count(), 7);
  for (int i : {1, 2, 5, 6, 7}) {
    QCOMPARE(t.bango[i], never);
    QCOMPARE(t.simei[i], QString(30, QChar(0)));
    QCOMPARE(t.jikan[i], never);
  }
  QCOMPARE(t.simei[4], QStringLiteral("D") + QString(29, QLatin1Char(' ')));
  // A directory path makes the run walk fail as well.
  QVERIFY(!forEachGradeRun(dir.path() + QLatin1Char('/'), [](const SeisekiRecord&, qsizetype) {}));
}

// When the parent folder does not exist, no file is created, the result is CannotOpen, and it
// carries the path for the message.
void TestGradeFile::missingFolderWritesNothing() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("nofolder/seiseki"));
  const GradeWriteResult r = writeGradeRecord(path, 3, grade(3, QStringLiteral("A")));
  QCOMPARE(int(r.problem), int(GradeWriteProblem::CannotOpen));
  QCOMPARE(r.path, path);
  QVERIFY(!QFile::exists(path));
}

void TestGradeFile::unwritableFileIsLeftAlone_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("read-only file") << "read-only";
  QTest::newRow("a folder where the file should be") << "folder";
  QTest::newRow("no room to grow the file") << "limit";
}

// Each way runs as root too: the read-only file is also past a file-size
// limit while the grade is written, which binds root where modes do not.
void TestGradeFile::unwritableFileIsLeftAlone() {
  QFETCH(QString, how);
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("seiseki"));
  GradeWriteResult r;
  QByteArray before;
  // A directory standing at the file's path must be left in place and empty, and the write must
  // report CannotOpen.
  if (how == QLatin1String("folder")) {
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("seiseki")));
    r = writeGradeRecord(path, 5, grade(5, QStringLiteral("B")));
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(QDir(path).isEmpty());
    QCOMPARE(int(r.problem), int(GradeWriteProblem::CannotOpen));
  } else {
    // Record 2 is written first, so the file holds 160 bytes that must survive every failing case
    // unchanged.
    QVERIFY(writeGradeRecord(path, 2, grade(2, QStringLiteral("A"))).ok());
    before = readAll(path);
    if (how == QLatin1String("read-only"))
      QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    {
      // For the limit case the limit equals the file's current 160 bytes, so growing to record 5
      // at offset 320 exceeds it; the inner block bounds the limit to this one write.
      test::FileSizeLimit limit(how == QLatin1String("limit") ? rlim_t(before.size()) : rlim_t(0));
      QVERIFY(limit.ok());
      r = writeGradeRecord(path, 5, grade(5, QStringLiteral("B")));
    }
    // Owner read and write are given back whichever case ran, after the write and before the
    // checks.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(!r.ok());
    // As root the mode bits do not stop the open, so the size limit makes the write itself fail in
    // both cases.
    if (how == QLatin1String("limit") || geteuid() == 0) {
      QCOMPARE(int(r.problem), int(GradeWriteProblem::WriteFailed));
      // The system's reason reaches the student's message.
      QVERIFY2(gradeNotSavedMessage(r).contains(QStringLiteral("ファイルの大きさの上限")), qPrintable(gradeNotSavedMessage(r)));
    } else {
      // Without root, the read-only mode is reported as its own problem.
      QCOMPARE(int(r.problem), int(GradeWriteProblem::ReadOnly));
    }
    QCOMPARE(readAll(path), before);
  }
  QVERIFY(gradeNotSavedMessage(r).contains(QStringLiteral("保存されませんでした")));
}

// The limit of 2 * 80 + 30 = 190 bytes falls 30 bytes into record 3, which starts at 160; after
// the failure the file must equal what it was before.
void TestGradeFile::failedRewriteKeepsThePreviousGrade() {
  // A rewrite cut short 30 bytes into the record: the student's previous
  // grade stays whole, not the new name with the old score.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seiseki"));
  for (int i = 1; i <= 3; ++i) QVERIFY(writeGradeRecord(path, i, grade(i, QStringLiteral("N%1").arg(i), 40)).ok());
  const QByteArray before = readAll(path);
  GradeWriteResult r;
  {
    test::FileSizeLimit limit(2 * 80 + 30);
    QVERIFY(limit.ok());
    r = writeGradeRecord(path, 3, grade(3, QStringLiteral("新しい名前"), 100));
  }
  QCOMPARE(int(r.problem), int(GradeWriteProblem::WriteFailed));
  QCOMPARE(readAll(path), before);
  // The detail must carry a real system reason, not a generic unknown error.
  QVERIFY(!r.detail.contains(QStringLiteral("Unknown")));
  QVERIFY(!r.detail.isEmpty());
}

// The limit is set directly here, and SIGXFSZ is ignored so that going past the limit makes the
// write return an error instead of ending the process.
void TestGradeFile::diskFullPartWayLeavesOtherRecords() {
  // A file size limit stops the write part of the way through its record,
  // as a full disk does.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seiseki"));
  for (int i = 1; i <= 10; ++i) QVERIFY(writeGradeRecord(path, i, grade(i, QStringLiteral("N%1").arg(i))).ok());
  const QByteArray before = readAll(path);
  QCOMPARE(before.size(), 800);

  struct rlimit old {};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = old;
  // Record 12 starts at 11 * 80 = 880, so the limit of 900 lets 20 of its bytes in.
  limited.rlim_cur = 11 * 80 + 20;  // room for 20 bytes of record 12
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const GradeWriteResult past = writeGradeRecord(path, 12, grade(12, QStringLiteral("X")));
  // The size is read while the limit still holds; the limit and the signal handler are restored
  // before any QCOMPARE can return early and leave them set.
  const qint64 sizeAfterFailure = QFileInfo(path).size();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  QCOMPARE(int(past.problem), int(GradeWriteProblem::WriteFailed));
  // Only the failed record's own bytes were touched: the file was never
  // shortened (another student may have written past it meanwhile), and
  // what stands before record 12 is exactly what stood there.  The 20 bytes
  // that went in are zero bytes again: part of a record never written.
  QCOMPARE(sizeAfterFailure, qint64(11 * 80 + 20));
  const QByteArray after = readAll(path);
  QCOMPARE(after.left(800), before);
  // The 100 bytes after the 800 are the 80 of the gap record 11 plus the 20 bytes of record 12,
  // all zero.
  QCOMPARE(after.mid(800), QByteArray(100, '\0'));
  GradeTable t;
  QVERIFY(readGradeTable(path, t));
  // Record 11, never written, still counts as a record, while the 20 bytes of record 12 do not.
  QCOMPARE(t.count(), 11);  // the part of record 12 is not a record
  for (int i = 1; i <= 10; ++i) QCOMPARE(t.simei[i].trimmed(), QStringLiteral("N%1").arg(i));

  // A later grade past it leaves record 12 a record never written, not a
  // grade for the student who was told it was not saved.
  QVERIFY(writeGradeRecord(path, 13, grade(13, QStringLiteral("Y"))).ok());
  // Writing record 13 extends the file to 1040 bytes, and the 80 bytes of record 12 must all be
  // zero.
  QCOMPARE(readAll(path).mid(11 * 80, 80), QByteArray(80, '\0'));
  QVERIFY(readGradeTable(path, t));
  QCOMPARE(t.simei[12], QString(30, QChar(0)));

  // Once there is room again the same grade goes in whole.
  QVERIFY(writeGradeRecord(path, 12, grade(12, QStringLiteral("X"))).ok());
  // With the limit gone, record 12 goes in whole and the file is exactly 13 records long.
  QCOMPARE(readAll(path).size(), 13 * 80);
  QCOMPARE(readAll(path).left(800), before);
}

// The writers all start first and block on the go file, so their writes overlap once it appears;
// each must exit with code 0.
void TestGradeFile::manyWritersAtOnce() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("seiseki"));
  const QString go = dir.filePath(QStringLiteral("go"));
  // 32 writers, numbers 3, 6, ..., 96, each rewriting its own record many
  // times while the others extend the file.
  QList<QProcess*> writers;
  QList<int> numbers;
  // Numbers are 96, 93, ..., 3, so the writer of the highest record is started first.
  for (int k = 32; k >= 1; --k) numbers << 3 * k;
  for (int n : numbers) {
    auto* p = new QProcess(this);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Each writer is this same executable, run with the child flag, the grade path, its number and
    // the go file path.
    p->start(QCoreApplication::applicationFilePath(),
             {QString::fromLatin1(kChildFlag), path, QString::number(n), go});
    writers << p;
  }
  for (QProcess* p : writers) QVERIFY(p->waitForStarted(10000));
  writeAll(go, "go");
  for (QProcess* p : writers) {
    QVERIFY(p->waitForFinished(60000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
  }
  qDeleteAll(writers);

  const QByteArray bytes = readAll(path);
  // The file ends at record 96, 96 * 80 = 7680 bytes; each record whose number is not a multiple
  // of 3 must remain all zero bytes.
  QCOMPARE(bytes.size(), 96 * 80);
  for (int r = 1; r <= 96; ++r) {
    const QByteArray rec = bytes.mid((r - 1) * 80, 80);
    if (r % 3 == 0) QCOMPARE(rec, childGrade(r).toBytes());
    else QCOMPARE(rec, QByteArray(80, '\0'));
  }
}

// Each parse problem and the CannotOpen write problem must give a message that names its own
// cause, and the path is quoted in the message.
void TestGradeFile::messagesSayWhy() {
  QVERIFY(gradeNotSavedMessage(studentRecordNumber(QString()), QString()).contains(QStringLiteral("番号が入力されていない")));
  QVERIFY(gradeNotSavedMessage(studentRecordNumber(QStringLiteral("abc")), QStringLiteral("abc")).contains(QStringLiteral("「abc」は数字ではない")));
  QVERIFY(gradeNotSavedMessage(studentRecordNumber(QStringLiteral("0")), QStringLiteral("0")).contains(QStringLiteral("1より小さい")));
  QVERIFY(gradeNotSavedMessage(studentRecordNumber(QStringLiteral("123456")), QStringLiteral("123456")).contains(QStringLiteral("99999まで")));
  GradeWriteResult w;
  w.problem = GradeWriteProblem::CannotOpen;
  w.path = QStringLiteral("/x/seiseki");
  QVERIFY(gradeNotSavedMessage(w).contains(QStringLiteral("「/x/seiseki」")));
  QVERIFY(gradeNotSavedMessage(w).contains(QStringLiteral("保存されませんでした")));
}

// A writer process: waits for the go file, then stores its grade 200 times.
static int writeGradeChild(const QString& path, int number, const QString& go) {
  // Returns 2 if the go file does not appear within 30 seconds, 1 at the first failed write, and 0
  // after 200 successful writes; it polls every 200 microseconds.
  QElapsedTimer t;
  t.start();
  while (!QFile::exists(go)) {
    if (t.elapsed() > 30000) return 2;
    QThread::usleep(200);
  }
  const SeisekiRecord r = childGrade(number);
  for (int i = 0; i < 200; ++i)
    if (!writeGradeRecord(path, number, r).ok()) return 1;
  return 0;
}

int main(int argc, char** argv) {
  // The writer path needs exactly five arguments and runs before any QCoreApplication is created.
  if (argc == 5 && qstrcmp(argv[1], kChildFlag) == 0)
    return writeGradeChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]));
  QCoreApplication app(argc, argv);
  TestGradeFile tc;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&tc, argc, argv);
}

#include "test_gradefile.moc"
