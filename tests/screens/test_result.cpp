// The study screen's result commands: 結果画面表示 with the result list Form3
// and the grade record, 印刷(&p)/成績印刷 and 印刷設定(&S).

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/commondialog.h"

#include "grades/seisekirecord.h"
#include "screens/form14.h"
#include "screens/form3.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;
using neka::test::listItems;
using neka::test::readFile;

namespace {


// Only deferred deletes are run: a closed result screen goes away without any other queued events
// running.
void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A study screen whose run shows `correct` of `answered` after 125 seconds.
Form14* studyScreen(Harness& h, const QString& correct, const QString& answered, const QString& number,
                    const QString& name) {
  // Opening at 9:00:00 and firing the timer at 9:02:05 makes the elapsed time 125 seconds.
  h.clock.set(9, 0, 0);
  h.screens->openStudy(2);
  Form14* f = h.screens->form14();
  // Stopped so that only the direct Timer1_Timer call below updates the time.
  f->Timer1->stop();
  h.clock.set(9, 2, 5);
  f->Timer1_Timer();
  // As the tests below read them, Text6 holds the number correct, Text7 the number answered, Text8
  // the record number and Text9 the name.
  f->Text6->setText(correct);
  f->Text7->setText(answered);
  f->Text8->setText(number);
  f->Text9->setText(name);
  // Sounds from opening are dropped, so the tests see only the result's sound.
  h.sounds.log.clear();
  return f;
}

}  // namespace

class TestResult : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void resultScreen();
  void evaluationAndSound_data();
  void evaluationAndSound();
  void resultListGrowsUntilClosed();
  void sameNumberReplacesTheRecord();
  void nothingAnsweredDoesNothing();
  void gradeNotStored_data();
  void gradeNotStored();
  void gradeBesideTheQuestionFolder();
  void printedResult_data();
  void printedResult();
  void printWithNothingAnswered();
  void printerSetup();
  void endButtonEndsTheProgram();
};

void TestResult::resultScreen() {
  Harness h;
  // 17 of 20 is 85, high enough for 大変よくできました.
  Form14* f = studyScreen(h, QStringLiteral("17"), QStringLiteral("20"), QStringLiteral("5"), QStringLiteral("山田 太郎"));
  f->mnukekka->trigger();
  Form3* r = h.screens->form3();
  QVERIFY(r);
  QCOMPARE(r->windowTitle(), QStringLiteral("NEKA　Ver.10.0　成績結果表示"));
  QVERIFY(r->isVisible());
  // The result screen is non-modal, so the study screen stays usable beside it.
  QCOMPARE(r->windowModality(), Qt::NonModal);
  QCOMPARE(r->List1->font().family(), QStringLiteral("ＭＳ ゴシック"));
  QCOMPARE(r->List1->font().pointSizeF(), 18.0);
  QCOMPARE(r->Command2->text(), QStringLiteral("終了"));
  QCOMPARE(listItems(r->List1), (QStringList{QStringLiteral(" 番号 5 氏名　[ 山田 太郎 ]   得点 85点"),
                                         QStringLiteral(" 正解数 : 17  実施した問題数 : 20"),
                                         QStringLiteral(" 経過時間 : 0時間　2分　5秒"),
                                         QStringLiteral("大変よくできました！")}));
  QCOMPARE(h.m.runScore, 85.0);
  QVERIFY(f->isVisible());  // the study screen stays usable
  QVERIFY(h.dialogs.asked.isEmpty());

  // Record 5 of "seiseki" in the current folder.
  const QByteArray bytes = readFile(h.path(QStringLiteral("seiseki")));
  // Number 5 means record 5 of 80 bytes each: four zero-filled records, 320 bytes, come first,
  // making the file 400 bytes long.
  QCOMPARE(bytes.size(), 400);
  QCOMPARE(bytes.left(320), QByteArray(320, '\0'));
  const SeisekiRecord rec{QStringLiteral("5"), QStringLiteral("山田 太郎"), QStringLiteral("85"), QStringLiteral("17"),
                          QStringLiteral("20"), QStringLiteral("125")};
  QCOMPARE(bytes.mid(320), rec.toBytes());
}

// The rows put 55 and 58 on もう少し, 60 and 66 on よく, and 80 on 大変; 2 of 3 shows 66 because the
// fraction is cut off.
void TestResult::evaluationAndSound_data() {
  QTest::addColumn<QString>("correct");
  QTest::addColumn<QString>("answered");
  QTest::addColumn<QString>("scoreLine");
  QTest::addColumn<QString>("phrase");
  QTest::addColumn<QString>("sound");
  QTest::newRow("16 of 20") << "16" << "20" << " 番号 1 氏名　[ A ]   得点 80点" << "大変よくできました！" << "taihenk.wav";
  QTest::newRow("12 of 20") << "12" << "20" << " 番号 1 氏名　[ A ]   得点 60点" << "よくできました！" << "yokuk.wav";
  QTest::newRow("11 of 20") << "11" << "20" << " 番号 1 氏名　[ A ]   得点 55点" << "もう少しがんばりましょう！" << "mousukosik.wav";
  QTest::newRow("29 of 50") << "29" << "50" << " 番号 1 氏名　[ A ]   得点 58点" << "もう少しがんばりましょう！" << "mousukosik.wav";
  QTest::newRow("2 of 3") << "2" << "3" << " 番号 1 氏名　[ A ]   得点 66点" << "よくできました！" << "yokuk.wav";
}

void TestResult::evaluationAndSound() {
  QFETCH(QString, correct);
  QFETCH(QString, answered);
  QFETCH(QString, scoreLine);
  QFETCH(QString, phrase);
  QFETCH(QString, sound);
  Harness h;
  Form14* f = studyScreen(h, correct, answered, QStringLiteral("1"), QStringLiteral("A"));
  f->mnukekka->trigger();
  const QStringList lines = listItems(h.screens->form3()->List1);
  QCOMPARE(lines.first(), scoreLine);
  QCOMPARE(lines.last(), phrase);
  QCOMPARE(h.sounds.played(), QStringList{sound});
  // The stored score is the one shown.
  const SeisekiRecord rec = SeisekiRecord::fromBytes(readFile(h.path(QStringLiteral("seiseki"))));
  // Rebuilding the first line from the stored tokuten shows that the file holds the same score as
  // the screen, for example 66 for 2 of 3.
  QCOMPARE(QStringLiteral(" 番号 1 氏名　[ A ]   得点 ") + rec.tokuten.trimmed() + QStringLiteral("点"), scoreLine);
}

void TestResult::resultListGrowsUntilClosed() {
  Harness h;
  Form14* f = studyScreen(h, QStringLiteral("17"), QStringLiteral("20"), QStringLiteral("5"), QStringLiteral("A"));
  // A second result while Form3 is still open adds four more lines instead of replacing the first
  // four.
  f->mnukekka->trigger();
  f->Text6->setText(QStringLiteral("18"));
  f->mnukekka->trigger();
  Form3* r = h.screens->form3();
  QCOMPARE(r->List1->count(), 8);
  // Item 4 starts the second result: 18 of 20 is 90.
  QCOMPARE(r->List1->item(4)->text(), QStringLiteral(" 番号 5 氏名　[ A ]   得点 90点"));
  r->close();
  // Once the closed Form3 is destroyed, the next result starts a new list of four lines.
  processDeletes();
  QVERIFY(!h.screens->form3());
  f->mnukekka->trigger();
  QCOMPARE(h.screens->form3()->List1->count(), 4);
  QCOMPARE(h.screens->form3()->List1->item(0)->text(), QStringLiteral(" 番号 5 氏名　[ A ]   得点 90点"));
}

void TestResult::sameNumberReplacesTheRecord() {
  Harness h;
  Form14* f = studyScreen(h, QStringLiteral("17"), QStringLiteral("20"), QStringLiteral("3"), QStringLiteral("A"));
  f->mnukekka->trigger();
  // Same number 3, but a new score of 5 of 20, which is 25, and a new name B.
  f->Text6->setText(QStringLiteral("5"));
  f->Text9->setText(QStringLiteral("B"));
  f->mnukekka->trigger();
  const QByteArray bytes = readFile(h.path(QStringLiteral("seiseki")));
  // Still three 80-byte records: the second result overwrote record 3 at offset 160 instead of
  // adding another.
  QCOMPARE(bytes.size(), 240);
  const SeisekiRecord rec = SeisekiRecord::fromBytes(bytes.mid(160));
  QCOMPARE(rec.simei.trimmed(), QStringLiteral("B"));
  QCOMPARE(rec.tokuten.trimmed(), QStringLiteral("25"));
  QCOMPARE(rec.seikaisu.trimmed(), QStringLiteral("5"));
}

void TestResult::nothingAnsweredDoesNothing() {
  Harness h;
  // Empty counts, then 0 of 0: in neither case is there a result screen, a sound, a message or a
  // grade file.
  Form14* f = studyScreen(h, QString(), QString(), QStringLiteral("5"), QStringLiteral("A"));
  f->mnukekka->trigger();
  f->Text6->setText(QStringLiteral("0"));
  f->Text7->setText(QStringLiteral("0"));
  f->mnukekka->trigger();
  QVERIFY(!h.screens->form3());
  QVERIFY(h.sounds.played().isEmpty());
  QVERIFY(h.dialogs.asked.isEmpty());
  QVERIFY(!QFile::exists(h.path(QStringLiteral("seiseki"))));
}

// Each row is a number the grade cannot be stored under, with the reason the message must contain;
// 1234567 goes past the 99999 named in the text.
void TestResult::gradeNotStored_data() {
  QTest::addColumn<QString>("number");
  QTest::addColumn<QString>("why");
  QTest::newRow("no number") << "" << "番号が入力されていない";
  QTest::newRow("not a number") << "abc" << "「abc」は数字ではない";
  QTest::newRow("zero") << "0" << "1より小さい";
  QTest::newRow("negative") << "-2" << "1より小さい";
  QTest::newRow("too large") << "1234567" << "99999まで";
}

void TestResult::gradeNotStored() {
  QFETCH(QString, number);
  QFETCH(QString, why);
  Harness h;
  Form14* f = studyScreen(h, QStringLiteral("17"), QStringLiteral("20"), number, QStringLiteral("A"));
  f->mnukekka->trigger();
  // The result stays on screen and the student is told.
  QCOMPARE(h.screens->form3()->List1->count(), 4);
  QVERIFY(h.screens->form3()->isVisible());
  // The sound for 85 still plays; only the saving is refused, with one message and no file
  // written.
  QCOMPARE(h.sounds.played(), QStringList{QStringLiteral("taihenk.wav")});
  QCOMPARE(h.dialogs.asked.size(), 1);
  QCOMPARE(h.dialogs.asked[0].title, QStringLiteral("成績の保存"));
  QVERIFY2(h.dialogs.asked[0].text.contains(why), qPrintable(h.dialogs.asked[0].text));
  QVERIFY(h.dialogs.asked[0].text.contains(QStringLiteral("成績は保存されませんでした")));
  QVERIFY(!QFile::exists(h.path(QStringLiteral("seiseki"))));
}

void TestResult::gradeBesideTheQuestionFolder() {
  Harness h;
  QVERIFY(QDir(h.tmp.path()).mkdir(QStringLiteral("class")));
  // Full-width digits ("１２") still select record 12.
  Form14* f = studyScreen(h, QStringLiteral("17"), QStringLiteral("20"), QStringLiteral("１２"), QStringLiteral("A"));
  // Set after opening, so the grade goes into class/ and not the current folder; the trailing
  // separator is part of the value.
  h.m.questionFolder = QDir::toNativeSeparators(h.path(QStringLiteral("class"))) + QDir::separator();
  f->mnukekka->trigger();
  const QByteArray bytes = readFile(h.path(QStringLiteral("class/seiseki")));
  // Record 12 ends at 12 × 80 = 960 bytes.
  QCOMPARE(bytes.size(), 12 * 80);
  QCOMPARE(bytes.mid(11 * 80, 10), QByteArray("\x82\x50\x82\x51      "));  // the number as typed
  QVERIFY(!QFile::exists(h.path(QStringLiteral("seiseki"))));

  // A question folder that does not exist: told, nothing written.
  h.m.questionFolder = QDir::toNativeSeparators(h.path(QStringLiteral("gone"))) + QDir::separator();
  f->mnukekka->trigger();
  QCOMPARE(h.dialogs.asked.size(), 1);
  QCOMPARE(h.dialogs.asked[0].title, QStringLiteral("成績の保存"));
  QVERIFY2(h.dialogs.asked[0].text.contains(h.m.questionFolder + QStringLiteral("seiseki")), qPrintable(h.dialogs.asked[0].text));
  // The result is still added even though saving failed, making eight lines.
  QCOMPARE(h.screens->form3()->List1->count(), 8);
}

// 印刷 prints the score unrounded, 66.6666666666667 for 2 of 3, while the result list for the same
// run shows 66.
void TestResult::printedResult_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("correct");
  QTest::addColumn<QString>("answered");
  QTest::addColumn<QString>("scoreLine");
  QTest::addColumn<QString>("phrase");
  QTest::newRow("印刷 2 of 3") << "mnuprint" << "2" << "3" << " 番号 7 氏名　[ 花子 ]   得点 66.6666666666667点" << "よくできました！";
  QTest::newRow("成績印刷 29 of 50") << "seisekiprint" << "29" << "50" << " 番号 7 氏名　[ 花子 ]   得点 58点" << "もう少しがんばりましょう！";
  QTest::newRow("印刷 17 of 20") << "mnuprint" << "17" << "20" << " 番号 7 氏名　[ 花子 ]   得点 85点" << "大変よくできました！";
}

void TestResult::printedResult() {
  QFETCH(QString, action);
  QFETCH(QString, correct);
  QFETCH(QString, answered);
  QFETCH(QString, scoreLine);
  QFETCH(QString, phrase);
  Harness h;
  Form14* f = studyScreen(h, correct, answered, QStringLiteral("7"), QStringLiteral("花子"));
  // The printer font is IPAGothic at size 9 before printing.
  h.printer.setFontName(QStringLiteral("IPAGothic"));
  h.printer.setFontSize(9);
  f->findChild<QAction*>(action)->trigger();
  QCOMPARE(h.printer.documents.size(), 1);
  QCOMPARE(h.printer.lastTexts(), (QStringList{scoreLine, phrase}));
  // Each printed line uses size 12 whatever size was set, and keeps the font name.
  for (const auto& line : h.printer.documents.last()) {
    QCOMPARE(line.font.size, 12.0);
    QCOMPARE(line.font.name, QStringLiteral("IPAGothic"));  // the name stays
  }
  // Printing plays no sound, opens no result screen and stores no grade.
  QVERIFY(h.sounds.played().isEmpty());
  QVERIFY(!h.screens->form3());
  QVERIFY(!QFile::exists(h.path(QStringLiteral("seiseki"))));
}

void TestResult::printWithNothingAnswered() {
  Harness h;
  // Empty counts, then 0 answered: neither printout starts a document.
  Form14* f = studyScreen(h, QString(), QString(), QStringLiteral("7"), QStringLiteral("花子"));
  f->mnuprint->trigger();
  f->Text7->setText(QStringLiteral("0"));
  f->seisekiprint->trigger();
  QVERIFY(h.printer.documents.isEmpty());
  // Nothing is left half-built on the printer either.
  QVERIFY(h.printer.current.isEmpty());
}

void TestResult::printerSetup() {
  Harness h;
  Form14* f = studyScreen(h, QString(), QString(), QString(), QString());
  // cancelError is set before the dialog opens; once the dialog is cancelled, it reads false and
  // nothing has been printed.
  f->CommonDialog2->cancelError = true;
  f->mnusettei->trigger();  // cancelled
  QCOMPARE(h.dialogs.asked.size(), 1);
  QCOMPARE(h.dialogs.asked[0].kind, QStringLiteral("printer"));
  QCOMPARE(h.dialogs.asked[0].flags, 64);
  QCOMPARE(f->CommonDialog2->cancelError, false);
  QVERIFY(h.printer.documents.isEmpty());
}

void TestResult::endButtonEndsTheProgram() {
  Harness h;
  Form14* f = studyScreen(h, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("A"));
  f->mnukekka->trigger();
  // 終了 on the result screen ends the whole program, not only the result screen.
  QTest::mouseClick(h.screens->form3()->Command2, Qt::LeftButton);
  QCOMPARE(h.quitCalls, 1);
  QVERIFY(h.screens->ending());
}

QTEST_MAIN(TestResult)
#include "test_result.moc"
