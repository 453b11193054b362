// The list, printed table and CSV built from a grade table, line by line.

#include <QTemporaryDir>
#include <QTest>

#include "grades/gradereports.h"
#include "grades/seisekirecord.h"
#include "platform/cp932.h"

using namespace neka;
using namespace neka::gradereports;

namespace {

// Left-aligns s in a field of w characters by appending blanks.
QString pad(const QString& s, int w) { return s + QString(w - s.size(), QLatin1Char(' ')); }

// Passing the record through its bytes gives every field its full fixed width, the form the
// reports get from a real file.
void add(GradeTable& t, const SeisekiRecord& r) {
  appendGrade(t, SeisekiRecord::fromBytes(r.toBytes()));  // full widths, as read from a file
}

void addNeverWritten(GradeTable& t) {
  appendGrade(t, SeisekiRecord::fromBytes(QByteArray(80, '\0')));
}

// Records 1..4: a full-width name with an inner half-width blank, a record
// never written, a name with a comma and a quote, a name with a full-width blank.
GradeTable sample() {
  GradeTable t;
  t.clear();
  add(t, {QStringLiteral("1"), QStringLiteral("山田 太郎"), QStringLiteral("85"), QStringLiteral("17"),
          QStringLiteral("20"), QStringLiteral("125")});
  addNeverWritten(t);
  add(t, {QStringLiteral("3"), QStringLiteral("Smith, \"Jo\""), QStringLiteral("55"), QStringLiteral("11"),
          QStringLiteral("20"), QStringLiteral("300")});
  add(t, {QStringLiteral("4"), QStringLiteral("鈴木　花子"), QStringLiteral("100"), QStringLiteral("20"),
          QStringLiteral("20"), QStringLiteral("61")});
  return t;
}

}  // namespace

class TestGradeReports : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void listOnScreen();
  void emptyFile();
  void printedTable();
  void csv();
  void csvValues_data();
  void csvValues();
  void csvWriteFailure();
};

// The list is a heading plus one line per record. listLines changes the table: afterwards every
// name has one extra blank, which the csv test relies on.
void TestGradeReports::listOnScreen() {
  GradeTable t = sample();
  const QStringList lines = listLines(t);
  QCOMPARE(lines.size(), 5);
  QCOMPARE(lines[0], QStringLiteral("番号         氏名     得点      正解数    問題数    時間（秒）"));
  // Number at 10, three blanks, the name up to its first half-width blank,
  // then four fields of 10.
  QCOMPARE(lines[1], pad(QStringLiteral("1"), 10) + QStringLiteral("   山田 ") + pad(QStringLiteral("85"), 10) +
                         pad(QStringLiteral("17"), 10) + pad(QStringLiteral("20"), 10) + pad(QStringLiteral("125"), 10));
  // A never-written record keeps its place, its fields character 0; the
  // name's blank ends it.
  QCOMPARE(lines[2], QString(10, QChar(0)) + QStringLiteral("   ") + QString(30, QChar(0)) + QStringLiteral(" ") +
                         QString(40, QChar(0)));
  QCOMPARE(lines[3], pad(QStringLiteral("3"), 10) + QStringLiteral("   Smith, ") + pad(QStringLiteral("55"), 10) +
                         pad(QStringLiteral("11"), 10) + pad(QStringLiteral("20"), 10) + pad(QStringLiteral("300"), 10));
  // A full-width blank does not cut the name: trailing blanks go, one stays.
  QCOMPARE(lines[4], pad(QStringLiteral("4"), 10) + QStringLiteral("   鈴木　花子 ") + pad(QStringLiteral("100"), 10) +
                         pad(QStringLiteral("20"), 10) + pad(QStringLiteral("20"), 10) + pad(QStringLiteral("61"), 10));
  // Every name keeps its extra blank.
  QCOMPARE(t.simei[1], pad(QStringLiteral("山田 太郎"), 30) + QLatin1Char(' '));
  QCOMPARE(t.simei[2], QString(30, QChar(0)) + QLatin1Char(' '));
  // The full-width name also ends up 31 characters long, its 30-character field plus the extra
  // blank.
  QCOMPARE(t.simei[4].size(), 31);
}

// With no records, each report keeps only its fixed part: the list its heading, the printed table
// its title and 86-dash separator, and the CSV its heading encoded as CP932 and ended by CR LF.
void TestGradeReports::emptyFile() {
  GradeTable t;
  t.clear();
  QCOMPARE(listLines(t), QStringList{listHeading()});
  QCOMPARE(printLines(t), (QStringList{QStringLiteral("成績一覧表"), QString(86, QLatin1Char('-'))}));
  QCOMPARE(csvBytes(t), cp932::encode(QStringLiteral("番　　号,氏　　名,得点,正解数,問題数,時間（秒）")) + "\r\n");
}

// The printed table is a title and a separator, then for each record its line followed by a
// separator, so four records give 2 + 2 * 4 = 10 lines.
void TestGradeReports::printedTable() {
  const GradeTable t = sample();
  const QStringList lines = printLines(t);
  const QString sep(86, QLatin1Char('-'));
  QCOMPARE(lines.size(), 2 + 2 * 4);
  QCOMPARE(lines[0], QStringLiteral("成績一覧表"));
  QCOMPARE(lines[1], sep);
  QCOMPARE(lines[2], pad(QStringLiteral("1"), 10) + QStringLiteral("    ") + pad(QStringLiteral("山田 太郎"), 30) +
                         QStringLiteral("    ") + pad(QStringLiteral("85"), 10) + QLatin1Char(' ') +
                         pad(QStringLiteral("17"), 10) + QLatin1Char(' ') + pad(QStringLiteral("20"), 10) +
                         QLatin1Char(' ') + pad(QStringLiteral("125"), 10));
  QCOMPARE(lines[3], sep);
  // A record line is 10 + 4 + 30 + 4 + 10 + 1 + 10 + 1 + 10 + 1 + 10 = 91 characters.
  QCOMPARE(lines[4].size(), 10 + 4 + 30 + 4 + 10 + 1 + 10 + 1 + 10 + 1 + 10);
  for (int i = 3; i < lines.size(); i += 2) QCOMPARE(lines[i], sep);
}

void TestGradeReports::csv() {
  GradeTable t = sample();
  // Called for its side effect only: after it, each name is 31 characters, which sets the CSV name
  // field width.
  listLines(t);  // the on-screen list gives every name its extra blank
  const QByteArray bytes = csvBytes(t);
  const QList<QByteArray> lines = bytes.split('\n');
  // Splitting on LF yields the heading, the four records and the empty part after the last CR LF.
  QCOMPARE(lines.size(), 6);  // five lines and nothing after the last CR LF
  QCOMPARE(lines.last(), QByteArray());
  // The never-written record's character 0 fields come out as blanks, so no zero byte reaches the
  // CSV.
  QVERIFY(!bytes.contains('\0'));
  QCOMPARE(bytes.count("\r\n"), 5);
  QCOMPARE(cp932::decode(lines[0]), QStringLiteral("番　　号,氏　　名,得点,正解数,問題数,時間（秒）\r"));
  QCOMPARE(lines[1], cp932::encode(pad(QStringLiteral("1"), 10) + QLatin1Char(',') + pad(QStringLiteral("山田 太郎"), 31) +
                                   QLatin1Char(',') + pad(QStringLiteral("85"), 10) + QLatin1Char(',') +
                                   pad(QStringLiteral("17"), 10) + QLatin1Char(',') + pad(QStringLiteral("20"), 10) +
                                   QLatin1Char(',') + pad(QStringLiteral("125"), 10)) +
                         "\r");
  QCOMPARE(lines[2], QByteArray(10, ' ') + ',' + QByteArray(31, ' ') + ',' + QByteArray(10, ' ') + ',' +
                         QByteArray(10, ' ') + ',' + QByteArray(10, ' ') + ',' + QByteArray(10, ' ') + '\r');
  // The 11-character name is quoted, its quotes are doubled, and the 20 padding blanks that bring
  // it to 31 stay inside the quotes.
  QCOMPARE(lines[3], QByteArray("3         ,\"Smith, \"\"Jo\"\"") + QByteArray(31 - 11, ' ') +
                         "\",55        ,11        ,20        ,300       \r");
}

// A value is quoted only when it holds a comma, a quote, LF or CR, and inner quotes are doubled;
// character 0 becomes a blank, and a full-width comma gets no special treatment.
void TestGradeReports::csvValues_data() {
  QTest::addColumn<QString>("value");
  QTest::addColumn<QString>("written");
  QTest::newRow("plain with blanks") << "ab  " << "ab  ";
  QTest::newRow("comma") << "a,b" << "\"a,b\"";
  QTest::newRow("quote") << "a\"b" << "\"a\"\"b\"";
  QTest::newRow("line feed") << "a\nb" << "\"a\nb\"";
  QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
  QTest::newRow("character 0") << QString(3, QChar(0)) << "   ";
  QTest::newRow("full-width comma stays") << QStringLiteral("あ，い") << QStringLiteral("あ，い");
}

void TestGradeReports::csvValues() {
  QFETCH(QString, value);
  QFETCH(QString, written);
  QCOMPARE(csvValue(value), written);
}

// Writing into a missing folder fails and sets the error; a good path gets exactly the bytes
// csvBytes builds.
void TestGradeReports::csvWriteFailure() {
  QTemporaryDir dir;
  QString error;
  QVERIFY(!writeCsv(dir.filePath(QStringLiteral("none/x.csv")), sample(), &error));
  QVERIFY(!error.isEmpty());
  QVERIFY(writeCsv(dir.filePath(QStringLiteral("x.csv")), sample(), &error));
  QFile f(dir.filePath(QStringLiteral("x.csv")));
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), csvBytes(sample()));
}

QTEST_APPLESS_MAIN(TestGradeReports)
#include "test_gradereports.moc"
