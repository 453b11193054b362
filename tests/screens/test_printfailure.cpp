// Printouts on a machine without a printer: the grade table and the study
// screen's printouts say that nothing was printed.

#include <QAction>
#include <QListWidget>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "grades/gradefile.h"
#include "grades/seisekirecord.h"
#include "screens/filechooserpanel.h"
#include "screens/form14.h"
#include "screens/form9.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;

namespace {

// Destroys screens closed with deleteLater, so a closed grades screen no longer shows up in
// form9().
void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Expects exactly `times` messages, each with the failed-print title and a text that begins by
// saying nothing was printed.
void checkSaid(const Harness& h, int times) {
  QCOMPARE(h.dialogs.asked.size(), times);
  for (const auto& a : h.dialogs.asked) {
    QCOMPARE(a.kind, QStringLiteral("message"));
    QCOMPARE(a.title, QStringLiteral("印刷できませんでした"));
    QVERIFY2(a.text.startsWith(QStringLiteral("印刷を開始できませんでした。何も印刷されていません。")), qPrintable(a.text));
  }
}

}  // namespace

class TestPrintFailure : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void gradeTable();
  void studyScreen();
};

void TestPrintFailure::gradeTable() {
  Harness h;
  QVERIFY(writeGradeRecord(h.path(QStringLiteral("seiseki")), 1,
                           {QStringLiteral("1"), QStringLiteral("山田"), QStringLiteral("85"), QStringLiteral("17"),
                            QStringLiteral("20"), QStringLiteral("125")})
              .ok());
  // From here on, every print attempt fails to start.
  h.printer.failing = true;
  h.screens->openGrades();
  Form9* f = h.screens->form9();
  // The name is set directly; printing does not need a click on the file list.
  f->txttargetfile->setText(QStringLiteral("seiseki"));
  f->seisekiinsatu->trigger();
  processDeletes();
  checkSaid(h, 1);
  // The screen did not close as if it had printed.
  QCOMPARE(h.screens->form9(), f);
  QVERIFY(f->isVisible());
  // With the printer working again, the same command prints one document and closes the screen.
  h.printer.failing = false;
  f->seisekiinsatu->trigger();
  processDeletes();
  QCOMPARE(h.printer.documents.size(), 1);
  QVERIFY(!h.screens->form9());
}

void TestPrintFailure::studyScreen() {
  Harness h;
  h.screens->openStudy(2);
  Form14* f = h.screens->form14();
  f->Timer1->stop();
  // Two of three answered, so there is a result to print.
  f->Text6->setText(QStringLiteral("2"));
  f->Text7->setText(QStringLiteral("3"));
  h.printer.failing = true;
  f->mnuprint->trigger();
  f->seisekiprint->trigger();
  // Both printouts fail, and each gives its own message.
  checkSaid(h, 2);
  QCOMPARE(h.printer.failedDocuments, 2);
}

QTEST_MAIN(TestPrintFailure)
#include "test_printfailure.moc"
