// The printed question sheets: the last-content scan and the 50-character
// wrapping against a table of cases, and both sheets line for line through
// the recording printer.

#include <QTest>

#include "platform/printer.h"
#include "printing/questionsheets.h"
#include "questionbank/mondairecord.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;

namespace {

// Pads s with fill up to w characters, rebuilding the fixed-width fields the sheets print; every
// caller here passes a string no longer than w.
QString pad(const QString& s, int w, QChar fill = QLatin1Char(' ')) { return s + QString(w - s.size(), fill); }
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
// The same 86 dashes that fixedLines expects from separatorLine.
QString sep() { return QString(86, QLatin1Char('-')); }

}  // namespace

class TestQuestionSheets : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void fixedLines();
  void wrapping_data();
  void wrapping();
  void lastContentOfTheCurrentEntry();
  void answerSheetLineForLine();
  void testSheetLineForLine();
  void emptyFile();
  void unreadableFilePrintsNothing_data();
  void unreadableFilePrintsNothing();
  void fileTooLongForTheTable();
  void printerThatFailsSaysSo();
};

void TestQuestionSheets::fixedLines() {
  QCOMPARE(sheets::separatorLine(),
           QStringLiteral("--------------------------------------------------------------------------------------"));
  QCOMPARE(sheets::testHeaderLine(),
           QStringLiteral("問題　　　番号[             ]     氏名[                                     ]"));
  QCOMPARE(sheets::answerBoxLine(), QStringLiteral("[解答欄]　[                                                    ]"));
  QCOMPARE(sheets::fileNameLine(QStringLiteral("/c/kanji.nek")), QStringLiteral("ファイル名[ /c/kanji.nek ]"));
}

void TestQuestionSheets::wrapping_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("last");  // lastContent, 0 for none
  QTest::addColumn<QStringList>("lines");

  const QString a50(50, QChar(u'あ'));
  // lastContent counts from the end, 1-based: the 50th character of an 800-wide field gives 800 -
  // 50 + 1 = 751, and 51 characters give 750, so 1 means the very last position holds content.
  QTest::newRow("50 content characters") << pad(a50, 800) << 800 << 751 << QStringList{a50};
  QTest::newRow("51 content characters")
      << pad(a50 + QStringLiteral("い"), 800) << 800 << 750 << QStringList{a50, pad(QStringLiteral("い"), 50)};
  QString full800;
  // Every character here is content, so lastContent is 1 and wrap returns all sixteen 50-character
  // slices.
  for (int i = 0; i < 800; ++i) full800 += QChar(u'亜' + i % 50);
  QStringList sixteen;
  for (int j = 0; j < 16; ++j) sixteen << full800.mid(j * 50, 50);
  QTest::newRow("800 full") << full800 << 800 << 1 << sixteen;
  const QString full300 = full800.left(300);
  QTest::newRow("300 full explanation") << full300 << 300 << 1 << sixteen.mid(0, 6);
  QStringList blank17(16, blanks(50));
  blank17 << QString();
  // With no content at all, wrap returns every 50-character slice of the field (800 / 50 = 16, 300
  // / 50 = 6) and then one empty line.
  QTest::newRow("blank question: 17 lines") << blanks(800) << 800 << 0 << blank17;
  QStringList nul17(16, QString(50, QChar(0)));
  nul17 << QString();
  QTest::newRow("NUL question: 17 lines") << QString(800, QChar(0)) << 800 << 0 << nul17;
  QStringList blank7(6, blanks(50));
  blank7 << QString();
  QTest::newRow("blank explanation: 7 lines") << blanks(300) << 300 << 0 << blank7;
  // Only the four characters count as content, giving 800 - 4 + 1 = 797; the ten NULs right after
  // them still appear in the single line because wrap cuts raw 50-character slices.
  QTest::newRow("trailing blanks and NULs add nothing")
      << pad(QStringLiteral("短い問題") + QString(10, QChar(0)) + blanks(60), 800, QChar(0)) << 800 << 797
      << QStringList{pad(QStringLiteral("短い問題") + QString(10, QChar(0)), 50)};
  // A full-width space is content: it takes the text into a second line.
  QTest::newRow("trailing full-width space")
      << pad(a50 + QStringLiteral("　"), 800) << 800 << 750 << QStringList{a50, pad(QStringLiteral("　"), 50)};
  // CR LF counts as two characters and as content.
  const QString crlf = QString(49, QChar(u'う')) + QStringLiteral("\r\n") + QStringLiteral("え");
  QTest::newRow("line break inside")
      << pad(crlf, 800) << 800 << 749 << QStringList{crlf.left(50), pad(crlf.mid(50), 50)};
  QTest::newRow("CR LF at the end is content")
      << pad(QStringLiteral("お\r\n"), 300) << 300 << 298 << QStringList{pad(QStringLiteral("お\r\n"), 50)};
  const QString third = QStringLiteral("1  ") + QString(60, QChar(u'か'));
  // The third-character rule does not touch wrap: this text is cut into two lines like any other.
  QTest::newRow("third character blank") << pad(third, 800) << 800 << 738
                                         << QStringList{third.left(50), pad(third.mid(50), 50)};
}

void TestQuestionSheets::wrapping() {
  QFETCH(QString, text);
  QFETCH(int, width);
  QFETCH(int, last);
  QFETCH(QStringList, lines);
  // value_or(0) turns the no-content result into the 0 used in the table.
  QCOMPARE(sheets::lastContent(text, width).value_or(0), last);
  QCOMPARE(sheets::wrap(text, width), lines);
}

void TestQuestionSheets::lastContentOfTheCurrentEntry() {
  Module1 m;
  m.table.mondaibun[3] = pad(QStringLiteral("あ"), 800);
  m.table.kaisetu[3] = pad(QStringLiteral("いう"), 300);
  m.currentRecord = 3;
  // "あ" sits in the first of 800 positions, so 800 - 1 + 1 = 800; "いう" in a 300-wide field gives
  // 299.
  QCOMPARE(monlastpos(m), std::optional<int>(800));
  QCOMPARE(kaisetulastpos(m), std::optional<int>(299));
  m.currentRecord = 4;  // an entry never filled: nothing
  QCOMPARE(monlastpos(m), std::nullopt);
  RecordingPrinter p;
  m.currentRecord = 3;
  // Each call appends one line to the printer's current document, so the order of the calls sets
  // the order of the lines.
  kaisetuwrapprint(m, p);
  monwrapprint(m, p);
  QCOMPARE(p.current.size(), 2);
  QCOMPARE(p.current[0].text, pad(QStringLiteral("いう"), 50));
  QCOMPARE(p.current[1].text, pad(QStringLiteral("あ"), 50));
}

namespace {

// Three questions: short, long (wrapped), blank-started (one line on the
// sheet with answers), and a blank record.
QByteArray smallFile() {
  QByteArray out;
  out += MondaiRecord{QStringLiteral("1"), QStringLiteral("日本の首都は？"), QStringLiteral("東京"), QString(),
                      QStringLiteral("東京都です。"), QStringLiteral("clrt.jpg")}
             .toBytes();
  out += MondaiRecord{QStringLiteral("2"), QString(60, QChar(u'問')), QStringLiteral("答え"), QStringLiteral("こたえ"),
                      QString(55, QChar(u'説')), QStringLiteral("tokei.bmp")}
             .toBytes();
  out += MondaiRecord{QStringLiteral("3"), QStringLiteral("Q3 三番目が空白の問題"), QStringLiteral("x"), QString(),
                      QString(), QString()}
             .toBytes();
  // kRecordLength blanks decode to a record whose every field is blank, so it prints with an empty
  // number.
  out += QByteArray(MondaiRecord::kRecordLength, ' ');
  return out;
}

}  // namespace

void TestQuestionSheets::answerSheetLineForLine() {
  Harness h;
  const QString path = h.path(QStringLiteral("small.nek"));
  neka::test::writeFile(path, smallFile());
  h.printer.setFontName(QStringLiteral("IPAGothic"));
  h.printer.setFontSize(12);
  QVERIFY(kaitouprint(h.m, h.printer, path).ok());

  const QString q2(60, QChar(u'問'));
  const QString e2(55, QChar(u'説'));
  // Per record the answer sheet prints the number at its full ten-character field, the question,
  // the answer and alternative answer in 50-character boxes, the explanation and a separator;
  // question 3, whose third character is blank, and the blank record print their question as one
  // unwrapped line of the whole field, and a blank explanation prints as one line of 300 blanks.
  const QStringList expected{
      QStringLiteral("ファイル名[ ") + path + QStringLiteral(" ]"),
      QStringLiteral("問題番号1         "),
      pad(QStringLiteral("日本の首都は？"), 50),  // wrapped: content only up to its last character
      QStringLiteral("[解答]") + pad(QStringLiteral("東京"), 50) + QStringLiteral("[別解]：") + blanks(50),
      pad(QStringLiteral("東京都です。"), 50),
      sep(),
      QStringLiteral("問題番号2         "),
      q2.left(50),
      pad(q2.mid(50), 50),
      QStringLiteral("[解答]") + pad(QStringLiteral("答え"), 50) + QStringLiteral("[別解]：") + pad(QStringLiteral("こたえ"), 50),
      e2.left(50),
      pad(e2.mid(50), 50),
      sep(),
      QStringLiteral("問題番号3         "),
      pad(QStringLiteral("Q3 三番目が空白の問題"), 800),  // third character blank: one unwrapped line
      QStringLiteral("[解答]") + pad(QStringLiteral("x"), 50) + QStringLiteral("[別解]：") + blanks(50),
      blanks(300),
      sep(),
      QStringLiteral("問題番号") + blanks(10),
      blanks(800),  // a blank record: one line of 800 blanks
      QStringLiteral("[解答]") + blanks(50) + QStringLiteral("[別解]：") + blanks(50),
      blanks(300),
      sep(),
  };
  QCOMPARE(h.printer.documents.size(), 1);
  QCOMPARE(h.printer.lastTexts(), expected);
  // The font name is set for the sheet; size and styles stay as they were.
  for (const auto& line : h.printer.documents.last()) {
    QCOMPARE(line.font.name, QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(line.font.size, 12.0);
  }
  // After printing, currentRecord is one past the four records, and the table holds the file's
  // fields at their full width, with the entry after the last record empty.
  QCOMPARE(h.m.currentRecord, 5);
  QCOMPARE(h.m.table.mondaibun[2], pad(q2, 800));
  QCOMPARE(h.m.table.mondaibun[5], QString());  // the empty entry after the last record
}

void TestQuestionSheets::testSheetLineForLine() {
  Harness h;
  const QString path = h.path(QStringLiteral("small.nek"));
  neka::test::writeFile(path, smallFile());
  bool closed = false;
  int linesWhenClosed = -1;
  // The callback runs before the first line is printed; linesWhenClosed records how many lines the
  // current document held at that moment.
  QVERIFY(mondaiprint(h.m, h.printer, path, [&] {
            closed = true;
            linesWhenClosed = int(h.printer.current.size());
          }).ok());
  QVERIFY(closed);
  QCOMPARE(linesWhenClosed, 0);  // closed before anything printed

  const QString q2(60, QChar(u'問'));
  const QString third = pad(QStringLiteral("Q3 三番目が空白の問題"), 50);
  // The test sheet prints no answers or explanations: each record has its number line, its
  // question through wrap, the answer box and a separator; here question 3 is wrapped to 50 like
  // any other.
  QStringList expected{sheets::testHeaderLine(), sep(), QStringLiteral("問題番号1         "),
                       pad(QStringLiteral("日本の首都は？"), 50), sheets::answerBoxLine(), sep(),
                       QStringLiteral("問題番号2         "), q2.left(50), pad(q2.mid(50), 50), sheets::answerBoxLine(),
                       sep(), QStringLiteral("問題番号3         "), third, sheets::answerBoxLine(), sep(),
                       QStringLiteral("問題番号") + blanks(10)};
  // The blank record's question goes through wrap with no content: sixteen blank lines and one
  // empty line.
  for (int i = 0; i < 16; ++i) expected << blanks(50);
  expected << QString() << sheets::answerBoxLine() << sep();
  QCOMPARE(h.printer.lastTexts(), expected);
  QCOMPARE(h.m.currentRecord, 5);
}

void TestQuestionSheets::emptyFile() {
  Harness h;
  const QString path = h.path(QStringLiteral("empty.nek"));
  // 100 bytes hold no whole record, so neither sheet prints a question, only the file-name line or
  // the header and separator, and currentRecord stays at 1.
  neka::test::writeFile(path, QByteArray(100, 'x'));  // less than one record
  QVERIFY(kaitouprint(h.m, h.printer, path).ok());
  QCOMPARE(h.printer.lastTexts(), QStringList{QStringLiteral("ファイル名[ ") + path + QStringLiteral(" ]")});
  QCOMPARE(h.m.currentRecord, 1);
  QVERIFY(mondaiprint(h.m, h.printer, path).ok());
  QCOMPARE(h.printer.lastTexts(), (QStringList{sheets::testHeaderLine(), sep()}));
  // Each call that prints adds one document to the recording printer.
  QCOMPARE(h.printer.documents.size(), 2);
}

void TestQuestionSheets::unreadableFilePrintsNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("missing file") << QStringLiteral("nothere.nek");
  // Per the row's label, an empty name turns the path into the folder itself.
  QTest::newRow("empty name box (a folder)") << QString();
}

void TestQuestionSheets::unreadableFilePrintsNothing() {
  QFETCH(QString, name);
  Harness h;
  h.m.table.mondaibun[1] = QStringLiteral("前のファイル");
  const QString path = h.path(name);
  // Both sheet kinds run against the same harness; a file that cannot be read must print nothing,
  // skip the callback and leave the table as it was.
  for (bool answers : {true, false}) {
    bool closed = false;
    const SheetResult r = answers ? kaitouprint(h.m, h.printer, path)
                                  : mondaiprint(h.m, h.printer, path, [&] { closed = true; });
    QCOMPARE(r.kind, SheetResult::Unreadable);
    QCOMPARE(r.title, QStringLiteral("印刷"));
    QVERIFY2(r.message.contains(QStringLiteral("読めませんでした")) && r.message.contains(path), qPrintable(r.message));
    QVERIFY(!closed);
  }
  QVERIFY(h.printer.documents.isEmpty() && h.printer.current.isEmpty());
  QVERIFY(!QFileInfo::exists(h.path(QStringLiteral("nothere.nek"))));  // not created by the attempt
  QCOMPARE(h.m.table.mondaibun[1], QStringLiteral("前のファイル"));
}

void TestQuestionSheets::fileTooLongForTheTable() {
  Harness h;
  const QString path = h.path(QStringLiteral("long.nek"));
  // 200 records is one over the limit: both sheets refuse before reading, so entry 1 stays empty
  // and entry 200 keeps its earlier text.
  neka::test::writeFile(path, neka::test::questionFileBytes(200));
  h.m.table.mondaibun[200] = QStringLiteral("前のファイル");
  const SheetResult r = kaitouprint(h.m, h.printer, path);
  QCOMPARE(r.kind, SheetResult::TooManyRecords);
  QVERIFY2(r.message.contains(QStringLiteral("200 問")) && r.message.contains(QStringLiteral("199 問まで")),
           qPrintable(r.message));
  QCOMPARE(mondaiprint(h.m, h.printer, path).kind, SheetResult::TooManyRecords);
  QVERIFY(h.printer.documents.isEmpty() && h.printer.current.isEmpty());
  QCOMPARE(h.m.table.mondaibun[1], QString());  // nothing read
  QCOMPARE(h.m.table.mondaibun[200], QStringLiteral("前のファイル"));

  // 199 records is the largest file that prints.
  neka::test::writeFile(path, neka::test::questionFileBytes(199));
  QVERIFY(mondaiprint(h.m, h.printer, path).ok());
  // Reading a 199-record file leaves entry 200 empty, as entry 5 is left empty after the
  // four-record file.
  QCOMPARE(h.m.table.mondaibun[200], QString());
}

void TestQuestionSheets::printerThatFailsSaysSo() {
  Harness h;
  const QString path = h.path(QStringLiteral("small.nek"));
  neka::test::writeFile(path, smallFile());
  // While failing, each document the printer is asked for counts in failedDocuments and is not
  // kept, for both sheet kinds.
  h.printer.failing = true;
  const SheetResult r = kaitouprint(h.m, h.printer, path);
  QCOMPARE(r.kind, SheetResult::PrinterFailed);
  QCOMPARE(r.title, printFailedTitle());
  QVERIFY2(r.message.contains(QStringLiteral("印刷を開始できませんでした")), qPrintable(r.message));
  QCOMPARE(mondaiprint(h.m, h.printer, path).kind, SheetResult::PrinterFailed);
  QCOMPARE(h.printer.failedDocuments, 2);
  // The next document prints once the printer works again.
  h.printer.failing = false;
  QVERIFY(kaitouprint(h.m, h.printer, path).ok());
  // Only the successful attempt is kept as a document; the two failed ones left none.
  QCOMPARE(h.printer.documents.size(), 1);
}

QTEST_MAIN(TestQuestionSheets)
#include "test_questionsheets.moc"
