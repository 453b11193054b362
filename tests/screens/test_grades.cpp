// The grades screen Form9 and the grade list Form1: 成績画面表示, 成績印刷 and
// ファイル出力（CSV形式） over real grade files.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>

#include "grades/gradefile.h"
#include "grades/gradereports.h"
#include "platform/cp932.h"
#include "screens/filechooserpanel.h"
#include "screens/form1.h"
#include "screens/form2.h"
#include "screens/form9.h"
#include "support/filesizelimit.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;
using neka::test::listItems;
using neka::test::readFile;

namespace {

// Pads with blanks to w characters, counted in UTF-16 units, so pad("85", 10) is "85" plus 8
// blanks and pad("山田 太郎", 31) adds 26.
QString pad(const QString& s, int w) { return s + QString(w - s.size(), QLatin1Char(' ')); }


// Screens closed by a handler go away, and what the handler left for the
// event loop ("seisekiex.csv", written once the list is on screen) runs.
void processDeletes() {
  // Deferred deletions are sent explicitly before the general pass, so that a screen closed by a
  // handler is already gone when the next check asks the screens for it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Correct count, question count and time are fixed at 17, 20 and 125, so sample records differ
// only in number, name and score.
SeisekiRecord grade(const QString& number, const QString& name, const QString& score) {
  return {number, name, score, QStringLiteral("17"), QStringLiteral("20"), QStringLiteral("125")};
}

// Records 1 and 3 written, 2 never written.
void writeSample(Harness& h) {
  // Positions are 1-based: writing slots 1 and 3 leaves slot 2 as a gap inside the file. The
  // second name holds a comma, which the CSV checks expect quoted; the first holds a blank.
  QVERIFY(writeGradeRecord(h.path(QStringLiteral("seiseki")), 1, grade(QStringLiteral("1"), QStringLiteral("山田 太郎"), QStringLiteral("85"))).ok());
  QVERIFY(writeGradeRecord(h.path(QStringLiteral("seiseki")), 3, grade(QStringLiteral("3"), QStringLiteral("鈴木,花子"), QStringLiteral("55"))).ok());
}

// Opens the grades screen and picks the grade file in its file list.
Form9* openOnGradeFile(Harness& h) {
  // The file list shows the harness folder (checked in screens()), so one exact match named
  // "seiseki" is expected; anything else returns null.
  h.screens->openGrades();
  Form9* f = h.screens->form9();
  const QList<QListWidgetItem*> found = f->File1->findItems(QStringLiteral("seiseki"), Qt::MatchExactly);
  if (found.size() != 1) return nullptr;
  f->File1->setCurrentItem(found.first());
  return f;
}

// Heading row that starts every list, before the record rows.
const QString kHeading = QStringLiteral("番号         氏名     得点      正解数    問題数    時間（秒）");

// One heading plus one row per record slot: number in 10 columns, three blanks, the name and a
// blank, then score, correct count, question count and time in 10 columns each. The expected rows
// show "山田 太郎" as "山田" alone, while "鈴木,花子", which has no blank, appears whole. The empty slot is
// 10 + 3 + 31 + 40 = 84 blanks.
QStringList sampleListLines() {
  return {kHeading,
          pad(QStringLiteral("1"), 10) + QStringLiteral("   山田 ") + pad(QStringLiteral("85"), 10) +
              pad(QStringLiteral("17"), 10) + pad(QStringLiteral("20"), 10) + pad(QStringLiteral("125"), 10),
          // The never-written record keeps its place; its character 0 shows as blanks.
          QString(10 + 3 + 31 + 40, QLatin1Char(' ')),
          pad(QStringLiteral("3"), 10) + QStringLiteral("   鈴木,花子 ") + pad(QStringLiteral("55"), 10) +
              pad(QStringLiteral("17"), 10) + pad(QStringLiteral("20"), 10) + pad(QStringLiteral("125"), 10)};
}

}  // namespace

// QTEST_MAIN runs each private slot as its own test, and every test builds a fresh Harness with
// its own folder.
class TestGrades : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void screens();
  void listOnScreenAndFixedCsv();
  void listIsNeverClearedWhileOpen();
  void listOfAFileOfManyRecords();
  void fixedCsvThatCannotBeWritten();
  void fixedCsvCutShortKeepsThePreviousOne();
  void largestGradeFileListsWithUniformRows();
  void fixedCsvIsWrittenOnceTheListShows();
  void gradeTableIsLetGoWhenTheScreenCloses();
  void fileThatCannotBeRead();
  void printedTable();
  void csvToAChosenFile();
  void csvDialogCancelled();
  void csvToAFileThatCannotBeWritten();
};

void TestGrades::screens() {
  Harness h;
  h.screens->openGrades();
  Form9* f = h.screens->form9();
  QVERIFY(f);
  QCOMPARE(f->windowTitle(), QStringLiteral("成績"));
  QVERIFY(f->isVisible());
  QCOMPARE(f->windowModality(), Qt::ApplicationModal);
  QStringList menu;
  for (QAction* a : f->menuBar()->actions()) menu << a->objectName() + QLatin1Char('=') + a->text();
  QCOMPARE(menu, (QStringList{QStringLiteral("seisekigamenh=成績画面表示"), QStringLiteral("seisekiinsatu=成績印刷"),
                              QStringLiteral("seisekifile=ファイル出力（CSV形式）")}));
  QVERIFY(f->findChild<DriveListBox*>(QStringLiteral("Drive1")));
  QVERIFY(f->findChild<DirListBox*>(QStringLiteral("Dir1")));
  QVERIFY(f->findChild<FileListBox*>(QStringLiteral("File1")));
  QVERIFY(f->findChild<QLineEdit*>(QStringLiteral("txttargetfile")));
  // Canonical paths are compared so that a temporary folder reached through a link still matches.
  QCOMPARE(QDir(f->Dir1->path()).canonicalPath(), QDir(h.tmp.path()).canonicalPath());

  // Loads the list screen without running a report, to check its labels and fonts alone.
  Form1* l = h.screens->loadForm1();
  QCOMPARE(l->windowTitle(), QStringLiteral("成績一覧"));
  QCOMPARE(l->Label1->text(), QStringLiteral("成績結果一覧"));
  QCOMPARE(l->Label1->font().family(), QStringLiteral("ＭＳ ゴシック"));
  QCOMPARE(l->Label1->font().pointSizeF(), 12.0);
  QCOMPARE(l->List1->font().family(), QStringLiteral("ＭＳ 明朝"));
  QCOMPARE(l->List1->font().pointSizeF(), 9.0);
}

void TestGrades::listOnScreenAndFixedCsv() {
  Harness h;
  writeSample(h);
  // Snapshot taken before reading, compared at the end to show that listing leaves the grade file
  // byte for byte as it was.
  const QByteArray fileBefore = readFile(h.path(QStringLiteral("seiseki")));
  Form9* f = openOnGradeFile(h);
  QVERIFY(f);
  QCOMPARE(f->txttargetfile->text(), QStringLiteral("seiseki"));
  f->seisekigamenh->trigger();
  // Listing closes the grades screen; it is only destroyed once the deferred deletions are sent.
  QVERIFY(!f->isVisible());
  processDeletes();
  QVERIFY(!h.screens->form9());  // back to the menu

  Form1* l = h.screens->form1();
  QVERIFY(l);
  QVERIFY(l->isVisible());
  QCOMPARE(l->windowModality(), Qt::NonModal);
  QCOMPARE(listItems(l->List1), sampleListLines());

  // The fixed CSV in the application folder carries the names with their extra blank.
  const QByteArray csv = readFile(h.path(QStringLiteral("seisekiex.csv")));
  // The fixed CSV is CP932 with CRLF line ends. Names are padded to 31 here, against 30 in a CSV
  // written through the save dialog.
  QByteArray expected = cp932::encode(QStringLiteral("番　　号,氏　　名,得点,正解数,問題数,時間（秒）")) + "\r\n";
  expected += cp932::encode(pad(QStringLiteral("1"), 10) + QLatin1Char(',') + pad(QStringLiteral("山田 太郎"), 31) +
                            QStringLiteral(",85        ,17        ,20        ,125       ")) + "\r\n";
  // The never-written slot becomes blank fields of the same widths; being ASCII, these bytes need
  // no encoding.
  expected += QByteArray(10, ' ') + ',' + QByteArray(31, ' ') + ',' + QByteArray(10, ' ') + ',' + QByteArray(10, ' ') +
              ',' + QByteArray(10, ' ') + ',' + QByteArray(10, ' ') + "\r\n";
  // A name holding a comma is quoted, and its padding stays inside the quotes.
  expected += cp932::encode(pad(QStringLiteral("3"), 10) + QStringLiteral(",\"") + pad(QStringLiteral("鈴木,花子"), 31) +
                            QStringLiteral("\",55        ,17        ,20        ,125       ")) + "\r\n";
  QCOMPARE(csv, expected);
  QVERIFY(h.dialogs.messages().isEmpty());
  QCOMPARE(readFile(h.path(QStringLiteral("seiseki"))), fileBefore);  // reading changes nothing
}

void TestGrades::listIsNeverClearedWhileOpen() {
  Harness h;
  writeSample(h);
  openOnGradeFile(h)->seisekigamenh->trigger();
  processDeletes();
  openOnGradeFile(h)->seisekigamenh->trigger();
  processDeletes();
  Form1* l = h.screens->form1();
  // A second listing appends to the open list, giving 4 + 4 = 8 rows rather than replacing them.
  QCOMPARE(listItems(l->List1), sampleListLines() + sampleListLines());
  // Closed with its frame, the next list starts empty.
  l->close();
  processDeletes();
  QVERIFY(!h.screens->form1());
  openOnGradeFile(h)->seisekigamenh->trigger();
  processDeletes();
  QCOMPARE(listItems(h.screens->form1()->List1), sampleListLines());
}

void TestGrades::listOfAFileOfManyRecords() {
  Harness h;
  // 130 records give 131 list rows and 131 CSV lines, each being the heading plus one per record.
  for (int i = 1; i <= 130; ++i)
    QVERIFY(writeGradeRecord(h.path(QStringLiteral("seiseki")), i,
                             grade(QString::number(i), QStringLiteral("N%1").arg(i), QStringLiteral("50"))).ok());
  Form9* f = openOnGradeFile(h);
  f->seisekigamenh->trigger();
  processDeletes();
  const QStringList lines = listItems(h.screens->form1()->List1);
  QCOMPARE(lines.size(), 131);
  QVERIFY(lines.last().startsWith(pad(QStringLiteral("130"), 10) + QStringLiteral("   N130 ")));
  QCOMPARE(readFile(h.path(QStringLiteral("seisekiex.csv"))).count("\r\n"), 131);

  openOnGradeFile(h)->seisekiinsatu->trigger();
  // Printed texts are a title and a separator, then each record row followed by a separator: 2 + 2
  // × 130 = 262.
  QCOMPARE(h.printer.lastTexts().size(), 2 + 2 * 130);
}

void TestGrades::fixedCsvThatCannotBeWritten() {
  Harness h;
  writeSample(h);
  // An application folder that cannot take a file.
  neka::test::writeFile(h.path(QStringLiteral("plainfile")), "x");
  // An application folder under a plain file cannot be created, so writing "seisekiex.csv" fails
  // while the list is still built.
  h.services.appDir = h.path(QStringLiteral("plainfile/app"));
  openOnGradeFile(h)->seisekigamenh->trigger();
  processDeletes();
  QCOMPARE(listItems(h.screens->form1()->List1), sampleListLines());  // the list still appears
  QCOMPARE(h.dialogs.asked.size(), 1);
  QCOMPARE(h.dialogs.asked[0].title, QStringLiteral("成績"));
  QVERIFY2(h.dialogs.asked[0].text.contains(QDir::toNativeSeparators(h.path(QStringLiteral("plainfile/app/seisekiex.csv")))),
           qPrintable(h.dialogs.asked[0].text));
  QVERIFY(h.dialogs.asked[0].text.contains(QStringLiteral("書き込めませんでした")));
}

void TestGrades::fixedCsvCutShortKeepsThePreviousOne() {
  // A full disk (here a file-size limit) while "seisekiex.csv" is written:
  // the previous file stays whole and the message gives the reason.
  Harness h;
  writeSample(h);
  const QString csv = h.path(QStringLiteral("seisekiex.csv"));
  neka::test::writeFile(csv, "previous list");
  Form9* f = openOnGradeFile(h);
  {
    // The size limit lasts only for this block, so the later reads and checks run without it. The
    // expected CSV is longer than 100 bytes, so the write cannot finish.
    test::FileSizeLimit limit(100);
    QVERIFY(limit.ok());
    f->seisekigamenh->trigger();
    processDeletes();
  }
  QCOMPARE(listItems(h.screens->form1()->List1), sampleListLines());
  QCOMPARE(readFile(csv), QByteArray("previous list"));
  QCOMPARE(h.dialogs.asked.size(), 1);
  QVERIFY2(h.dialogs.asked[0].text.contains(QStringLiteral("ファイルの大きさの上限")), qPrintable(h.dialogs.asked[0].text));
  // No file matching ".seisekiex*", hidden or not, may be left beside the CSV after the failed
  // write.
  QCOMPARE(QDir(h.tmp.path()).entryList({QStringLiteral(".seisekiex*")}, QDir::Files | QDir::Hidden), QStringList{});
}

void TestGrades::fixedCsvIsWrittenOnceTheListShows() {
  Harness h;
  writeSample(h);
  const QString csv = h.path(QStringLiteral("seisekiex.csv"));
  openOnGradeFile(h)->seisekigamenh->trigger();
  // The handler shows the list and leaves the file to the event loop.
  QVERIFY(h.screens->form1()->isVisible());
  QCOMPARE(listItems(h.screens->form1()->List1), sampleListLines());
  // Until the event loop runs, the list is shown but its CSV does not exist yet.
  QVERIFY(!QFile::exists(csv));
  processDeletes();
  // Four CRLF lines: the heading plus slots 1 to 3, the gap included.
  QCOMPARE(readFile(csv).count("\r\n"), 4);
  // A list closed before the event loop comes back still gets its file.
  QVERIFY(QFile::remove(csv));
  openOnGradeFile(h)->seisekigamenh->trigger();
  h.screens->form1()->close();
  processDeletes();
  QVERIFY(!h.screens->form1());
  QCOMPARE(readFile(csv).count("\r\n"), 4);
  QVERIFY(h.dialogs.messages().isEmpty());
}

void TestGrades::largestGradeFileListsWithUniformRows() {
  // One mistyped number near the top makes the file 8 MB: 99,999 records,
  // every one listed, in a view that lays out only the rows on screen.
  Harness h;
  // Writing only slot 99999 makes the file hold 99,999 slots, so the list has 100,000 rows
  // including the heading.
  QVERIFY(writeGradeRecord(h.path(QStringLiteral("seiseki")), 99999,
                           grade(QStringLiteral("99999"), QStringLiteral("山田"), QStringLiteral("70"))).ok());
  openOnGradeFile(h)->seisekigamenh->trigger();
  processDeletes();
  Form1* l = h.screens->form1();
  QListView* view = l->findChild<QListView*>(QStringLiteral("List1"));
  QVERIFY(view);
  QVERIFY(view->uniformItemSizes());
  QCOMPARE(l->count(), 100000);
  QCOMPARE(view->model()->rowCount(), 100000);
  QVERIFY(view->model()->index(99999, 0).data().toString().startsWith(pad(QStringLiteral("99999"), 10) + QStringLiteral("   山田 ")));
  QVERIFY(QTest::qWaitForWindowExposed(l));
  // Every row has the same height, whatever its text.
  QCOMPARE(view->sizeHintForIndex(view->model()->index(5, 0)).height(),
           view->sizeHintForIndex(view->model()->index(99999, 0)).height());
  // The rows are placed a batch at a time: wait for the last one.
  QTRY_VERIFY(view->visualRect(view->model()->index(99999, 0)).isValid());
  view->scrollToBottom();
  // The row under the middle of the viewport, at x = 5, must be past 99000, which shows the scroll
  // reached the end once layout caught up.
  QTRY_VERIFY2(view->indexAt(QPoint(5, view->viewport()->height() / 2)).row() > 99000,
               qPrintable(QString::number(view->indexAt(QPoint(5, view->viewport()->height() / 2)).row())));
  // The list holds its lines; the grade table is gone.
  QCOMPARE(h.m.grades.count(), 0);
  // Zero capacity, not just zero count, shows that the table's storage was released after the list
  // took its lines.
  QCOMPARE(h.m.grades.bango.capacity(), 0);
  // The next use adds as many lines again.
  openOnGradeFile(h)->seisekigamenh->trigger();
  processDeletes();
  // The same list screen gets another 100,000 rows appended.
  QCOMPARE(l->count(), 200000);
}

void TestGrades::gradeTableIsLetGoWhenTheScreenCloses() {
  Harness h;
  writeSample(h);
  // The save dialog's answer is queued before the menu item runs.
  h.dialogs.fileAnswers << h.path(QStringLiteral("out.csv"));
  Form9* f = openOnGradeFile(h);
  f->seisekifile->trigger();
  // Three entries, the empty slot 2 included, stay in the table while Form9 is open.
  QCOMPARE(h.m.grades.count(), 3);  // kept while the screen is open
  f->close();
  processDeletes();
  QVERIFY(!h.screens->form9());
  QCOMPARE(h.m.grades.count(), 0);
  QCOMPARE(h.m.grades.simei.capacity(), 0);
  openOnGradeFile(h)->seisekiinsatu->trigger();
  processDeletes();
  QCOMPARE(h.m.grades.count(), 0);
  // Printing after the table was let go still finds all three slots (2 + 2 × 3 texts) and leaves
  // the table empty again.
  QCOMPARE(h.printer.lastTexts().size(), 2 + 2 * 3);
}

void TestGrades::fileThatCannotBeRead() {
  Harness h;
  writeSample(h);
  h.screens->openGrades();
  Form9* f = h.screens->form9();
  // No file chosen: the path names the folder.
  f->seisekigamenh->trigger();
  processDeletes();
  QCOMPARE(h.screens->form9(), f);  // the screen stays for another choice
  QVERIFY(f->isVisible());
  QVERIFY(!h.screens->form1());
  QCOMPARE(h.dialogs.messages().size(), 1);
  QVERIFY(h.dialogs.messages()[0].contains(QStringLiteral("を読めませんでした")));
  f->seisekiinsatu->trigger();
  QVERIFY(h.printer.documents.isEmpty());
  QVERIFY(!QFile::exists(h.path(QStringLiteral("seisekiex.csv"))));
}

void TestGrades::printedTable() {
  Harness h;
  writeSample(h);
  // The printer's preset font and size are overridden: every printed line comes out in ＭＳ 明朝 at 12
  // points.
  h.printer.setFontName(QStringLiteral("IPAGothic"));
  h.printer.setFontSize(10);
  Form9* f = openOnGradeFile(h);
  f->seisekiinsatu->trigger();
  QVERIFY(!f->isVisible());
  processDeletes();
  QVERIFY(!h.screens->form9());
  QCOMPARE(h.printer.documents.size(), 1);
  const QString sep(86, QLatin1Char('-'));
  // In print, the empty slot is NUL characters in every field, not blanks, at widths 10 and 30 and
  // then four times 10.
  const QString z10(10, QChar(0));
  QCOMPARE(h.printer.lastTexts(),
           (QStringList{QStringLiteral("成績一覧表"), sep,
                        pad(QStringLiteral("1"), 10) + QStringLiteral("    ") + pad(QStringLiteral("山田 太郎"), 30) +
                            QStringLiteral("    85         17         20         125       "),
                        sep, z10 + QStringLiteral("    ") + QString(30, QChar(0)) + QStringLiteral("    ") + z10 +
                                 QLatin1Char(' ') + z10 + QLatin1Char(' ') + z10 + QLatin1Char(' ') + z10,
                        sep,
                        pad(QStringLiteral("3"), 10) + QStringLiteral("    ") + pad(QStringLiteral("鈴木,花子"), 30) +
                            QStringLiteral("    55         17         20         125       "),
                        sep}));
  for (const auto& line : h.printer.documents.last()) {
    QCOMPARE(line.font.name, QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(line.font.size, 12.0);
  }
  QVERIFY(!h.screens->form1());
}

void TestGrades::csvToAChosenFile() {
  Harness h;
  writeSample(h);
  const QString out = h.path(QStringLiteral("out.csv"));
  h.dialogs.fileAnswers << out;
  Form9* f = openOnGradeFile(h);
  f->seisekifile->trigger();
  processDeletes();
  QCOMPARE(h.screens->form9(), f);  // the screen stays open
  QVERIFY(f->isVisible());
  QCOMPARE(h.dialogs.asked.size(), 1);
  QCOMPARE(h.dialogs.asked[0].kind, QStringLiteral("save"));
  QCOMPARE(h.dialogs.asked[0].text, QStringLiteral("ﾌｧｲﾙ(*.csv)|*.csv"));
  // The save dialog's flags are compared as they stand.
  QCOMPARE(h.dialogs.asked[0].flags, 0x806);
  // Names as read: 30 characters, no extra blank.
  GradeTable t;
  QVERIFY(readGradeTable(h.path(QStringLiteral("seiseki")), t));
  // The output must equal the report's own CSV bytes for a table read straight from the file, so
  // names keep their 30-character width.
  QCOMPARE(readFile(out), gradereports::csvBytes(t));
  QVERIFY(readFile(out).contains(cp932::encode(QStringLiteral(",\"") + pad(QStringLiteral("鈴木,花子"), 30) + QStringLiteral("\","))));
  // After a successful save, questionFilePath is empty, and Form2 opens titled with the native
  // form of the output path.
  QCOMPARE(h.m.questionFilePath, QString());
  QVERIFY(h.screens->form2());
  QCOMPARE(h.screens->form2()->windowTitle(), QDir::toNativeSeparators(out));
  QVERIFY(!h.screens->form1());
}

void TestGrades::csvDialogCancelled() {
  Harness h;
  writeSample(h);
  // A value set beforehand shows that a cancelled dialog leaves questionFilePath as it was.
  h.m.questionFilePath = QStringLiteral("before");
  Form9* f = openOnGradeFile(h);
  f->seisekifile->trigger();
  QCOMPARE(h.dialogs.asked.size(), 1);
  QCOMPARE(h.m.questionFilePath, QStringLiteral("before"));
  QVERIFY(f->isVisible());
  // Only the grade file is in the folder: neither the chosen CSV nor the fixed CSV was written.
  QCOMPARE(QDir(h.tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("seiseki")});
}

void TestGrades::csvToAFileThatCannotBeWritten() {
  Harness h;
  writeSample(h);
  const QString out = h.path(QStringLiteral("nofolder/out.csv"));
  h.dialogs.fileAnswers << out;
  openOnGradeFile(h)->seisekifile->trigger();
  // The chosen path stays in questionFilePath; nothing is written.
  QCOMPARE(h.m.questionFilePath, QDir::toNativeSeparators(out));
  QVERIFY(!QFile::exists(out));
}

QTEST_MAIN(TestGrades)
#include "test_grades.moc"
