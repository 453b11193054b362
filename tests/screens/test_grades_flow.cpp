// A whole drill to its grade: questions answered on the study screen,
// 結果画面表示, then the grades screen's 成績画面表示 in the same folder.

#include <QAction>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "grades/seisekirecord.h"
#include "platform/cp932.h"
#include "screens/filechooserpanel.h"
#include "screens/form1.h"
#include "screens/form14.h"
#include "screens/form3.h"
#include "screens/form9.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;
using neka::test::listItems;
using neka::test::readFile;

namespace {


// Delivers the text as one committed input-method string, the way an input method hands over
// finished text, so kanji answers and names reach the field without key events; focus is set first
// so this field receives it.
void typeText(QWidget* w, const QString& text) {
  w->setFocus();
  QInputMethodEvent e;
  e.setCommitString(text);
  QCoreApplication::sendEvent(w, &e);
}

// Right-pads s with spaces to w characters: pad("66", 10) is "66" followed by eight spaces, the
// column width used by the grade list and the CSV below.
QString pad(const QString& s, int w) { return s + QString(w - s.size(), QLatin1Char(' ')); }

}  // namespace

class TestGradesFlow : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void drillToGradeList();
};

// Runs one sequential drill end to end, so the grade written by the study screen is the same one
// the grades screen later reads and lists.
void TestGradesFlow::drillToGradeList() {
  Harness h;
  // The question file goes in a subfolder rather than the harness folder, which shows that the
  // grade file follows the question file's folder.
  QVERIFY(QDir(h.tmp.path()).mkdir(QStringLiteral("class")));
  const QString folder = h.path(QStringLiteral("class"));
  neka::test::writeFile(folder + QStringLiteral("/kanji.nek"), neka::test::questionFileBytes(3));

  // The drill: sequential order, question 1 right, 2 wrong, 3 right.
  h.clock.set(10, 0, 0);
  h.screens->openStudy(2);
  Form14* f = h.screens->form14();
  // The real timer is stopped; elapsed time moves only through the fake clock and the direct
  // Timer1_Timer call below.
  f->Timer1->stop();
  // Queues the path that the next file dialog returns, so mnuopene opens kanji.nek without a real
  // dialog.
  h.dialogs.fileAnswers << folder + QStringLiteral("/kanji.nek");
  f->mnuopene->trigger();
  // Opening the question file makes its folder the current folder, which both the grade file and
  // the grades panel rely on later.
  QCOMPARE(QDir::current().canonicalPath(), QDir(folder).canonicalPath());
  // Each round types an answer, checks it with Command1 and moves on with next; in the order set
  // by openStudy(2), the second answer is the wrong one.
  for (const QString& answer : {QStringLiteral("答1"), QStringLiteral("違う"), QStringLiteral("答3")}) {
    typeText(f->Text3, answer);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    f->next->trigger();
  }
  // Two right out of three answered.
  QCOMPARE(f->Text6->text(), QStringLiteral("2"));
  QCOMPARE(f->Text7->text(), QStringLiteral("3"));
  h.clock.set(11, 0, 5);
  // From 10:00:00 to 11:00:05 is 3605 seconds, shown as 1時間 0分 5秒 and stored as 3605.
  f->Timer1_Timer();
  // Text8 takes the number 3, which selects the third record of seiseki.
  QTest::keyClicks(f->Text8, QStringLiteral("3"));
  typeText(f->Text9, QStringLiteral("山田 太郎"));
  // Sounds and dialogs from opening and answering are dropped, so only what 結果画面表示 does is
  // checked.
  h.sounds.log.clear();
  h.dialogs.asked.clear();

  f->mnukekka->trigger();
  // 2 of 3 gives a score of 66 with the fraction cut off, which earns the よくできました phrase and
  // sound.
  QCOMPARE(listItems(h.screens->form3()->List1), (QStringList{QStringLiteral(" 番号 3 氏名　[ 山田 太郎 ]   得点 66点"),
                                                          QStringLiteral(" 正解数 : 2  実施した問題数 : 3"),
                                                          QStringLiteral(" 経過時間 : 1時間　0分　5秒"),
                                                          QStringLiteral("よくできました！")}));
  QCOMPARE(h.sounds.played(), QStringList{QStringLiteral("yokuk.wav")});
  QVERIFY(h.dialogs.asked.isEmpty());

  // The grade file lies beside the question file.
  const SeisekiRecord rec{QStringLiteral("3"), QStringLiteral("山田 太郎"), QStringLiteral("66"), QStringLiteral("2"),
                          QStringLiteral("3"), QStringLiteral("3605")};
  const QByteArray grades = readFile(folder + QStringLiteral("/seiseki"));
  // Records are 80 bytes, so number 3 sits at offset 160 and the new file holds two zero-filled
  // records before it.
  QCOMPARE(grades, QByteArray(160, '\0') + rec.toBytes());

  // The teacher's side: 成績, the panel starts in that folder.
  h.screens->openGrades();
  Form9* g = h.screens->form9();
  // The grades panel starts in the current folder, which is still the question folder opened
  // above.
  QCOMPARE(QDir(g->Dir1->path()).canonicalPath(), QDir(folder).canonicalPath());
  const QList<QListWidgetItem*> found = g->File1->findItems(QStringLiteral("seiseki"), Qt::MatchExactly);
  QCOMPARE(found.size(), 1);
  // A real click on the item fills the name box, the same way a user choosing the file would.
  QTest::mouseClick(g->File1->viewport(), Qt::LeftButton, {}, g->File1->visualItemRect(found.first()).center());
  QCOMPARE(g->txttargetfile->text(), QStringLiteral("seiseki"));
  g->seisekigamenh->trigger();
  // Destroying the closed grades screen and then running the queue lets the list screen appear and
  // write seisekiex.csv before the file is read.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();  // "seisekiex.csv" is written once the list shows
  QVERIFY(!h.screens->form9());

  // Records 1 and 2, zero bytes in the file, appear as lines of 84 spaces: the widths 10, 3, 31
  // and 40 added together.
  const QString blankLine(10 + 3 + 31 + 40, QLatin1Char(' '));
  // In the list the name column shows only "山田 ", while the CSV below keeps the full name padded
  // to 31.
  const QString line3 = pad(QStringLiteral("3"), 10) + QStringLiteral("   山田 ") + pad(QStringLiteral("66"), 10) +
                        pad(QStringLiteral("2"), 10) + pad(QStringLiteral("3"), 10) + pad(QStringLiteral("3605"), 10);
  QCOMPARE(listItems(h.screens->form1()->List1),
           (QStringList{QStringLiteral("番号         氏名     得点      正解数    問題数    時間（秒）"), blankLine, blankLine,
                        line3}));

  // "seisekiex.csv" in the application folder.
  const QByteArray blankCsv = QByteArray(10, ' ') + ',' + QByteArray(31, ' ') + ',' + QByteArray(10, ' ') + ',' +
                              QByteArray(10, ' ') + ',' + QByteArray(10, ' ') + ',' + QByteArray(10, ' ') + "\r\n";
  // The CSV is code page 932 text with CRLF line ends: a heading, then one line per record, with
  // empty records written as space-filled fields of widths 10, 31, 10, 10, 10 and 10.
  QCOMPARE(readFile(h.path(QStringLiteral("seisekiex.csv"))),
           cp932::encode(QStringLiteral("番　　号,氏　　名,得点,正解数,問題数,時間（秒）")) + "\r\n" + blankCsv + blankCsv +
               cp932::encode(pad(QStringLiteral("3"), 10) + QLatin1Char(',') + pad(QStringLiteral("山田 太郎"), 31) +
                             QLatin1Char(',') + pad(QStringLiteral("66"), 10) + QLatin1Char(',') +
                             pad(QStringLiteral("2"), 10) + QLatin1Char(',') + pad(QStringLiteral("3"), 10) +
                             QLatin1Char(',') + pad(QStringLiteral("3605"), 10)) +
               "\r\n");
  // Listing leaves the grade file as it was.
  QCOMPARE(readFile(folder + QStringLiteral("/seiseki")), grades);
}

QTEST_MAIN(TestGradesFlow)
#include "test_grades_flow.moc"
