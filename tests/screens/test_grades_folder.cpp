// Where the grade list's "seisekiex.csv" goes: beside the program when its
// folder takes a file and the program is not installed, else the user's
// data folder, and the list then says where.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>

#include "grades/gradefile.h"
#include "screens/filechooserpanel.h"
#include "screens/form1.h"
#include "screens/form9.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;
using neka::test::readFile;

namespace {

// Closed screens go away and "seisekiex.csv", written once the list shows, is written.
void processDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// One grade in "seiseki", the grades screen open on it, 成績画面表示 chosen.
void listGrades(Harness& h) {
  const SeisekiRecord r{QStringLiteral("1"), QStringLiteral("山田 太郎"), QStringLiteral("85"),
                        QStringLiteral("17"), QStringLiteral("20"), QStringLiteral("125")};
  QVERIFY(writeGradeRecord(h.path(QStringLiteral("seiseki")), 1, r).ok());
  h.screens->openGrades();
  Form9* f = h.screens->form9();
  const QList<QListWidgetItem*> found = f->File1->findItems(QStringLiteral("seiseki"), Qt::MatchExactly);
  QCOMPARE(found.size(), 1);
  f->File1->setCurrentItem(found.first());
  f->seisekigamenh->trigger();
  processDeletes();
  QVERIFY(h.screens->form1());
}

QString statusOf(Harness& h) {
  QStatusBar* bar = h.screens->form1()->findChild<QStatusBar*>();
  return bar ? bar->currentMessage() : QString();
}

}  // namespace

class TestGradesFolder : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void besideTheProgram() {
    Harness h;
    h.services.userDataDir = h.path(QStringLiteral("user"));
    listGrades(h);
    QVERIFY(readFile(h.path(QStringLiteral("seisekiex.csv"))).startsWith("\x94\xd4"));  // 番 in code page 932
    QVERIFY(!QFileInfo::exists(h.path(QStringLiteral("user"))));
    QVERIFY(h.dialogs.asked.isEmpty());
    QCOMPARE(statusOf(h), QString());  // nothing to say: the file is where it always was
  }

  void programFolderCannotTakeAFile() {
    Harness h;
    // The program's folder is a file's name: nothing can be written in it.
    neka::test::writeFile(h.path(QStringLiteral("bin")), "x");
    h.services.appDir = QDir::toNativeSeparators(h.path(QStringLiteral("bin")));
    h.services.userDataDir = h.path(QStringLiteral("home/.local/share/NEKA"));
    listGrades(h);
    const QString csv = QDir::toNativeSeparators(h.path(QStringLiteral("home/.local/share/NEKA/seisekiex.csv")));
    QCOMPARE(readFile(csv).count("\r\n"), 2);  // heading and the one record
    QVERIFY(h.dialogs.asked.isEmpty());  // no warning on every use
    QVERIFY2(statusOf(h).contains(csv), qPrintable(statusOf(h)));
    QVERIFY(h.screens->form1()->statusBar()->isVisible() || !h.screens->form1()->isVisible());
  }

  void installedProgram() {
    // Installed: the sounds come from <prefix>/share/neka.  The program's bin
    // folder takes a file (as /usr/bin does for root), yet the list goes to
    // the user's data folder.
    Harness h;
    QVERIFY(QDir().mkpath(h.path(QStringLiteral("usr/bin"))));
    h.services.appDir = QDir::toNativeSeparators(h.path(QStringLiteral("usr/bin")));
    h.services.soundDir = QDir::toNativeSeparators(h.path(QStringLiteral("usr/share/neka")));
    h.services.userDataDir = h.path(QStringLiteral("home/.local/share/NEKA"));
    listGrades(h);
    const QString csv = QDir::toNativeSeparators(h.path(QStringLiteral("home/.local/share/NEKA/seisekiex.csv")));
    QCOMPARE(readFile(csv).count("\r\n"), 2);
    QCOMPARE(QDir(h.path(QStringLiteral("usr/bin"))).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(h.dialogs.asked.isEmpty());
    QVERIFY2(statusOf(h).contains(csv), qPrintable(statusOf(h)));
  }

  void neitherFolderTakesTheFile() {
    Harness h;
    neka::test::writeFile(h.path(QStringLiteral("bin")), "x");
    neka::test::writeFile(h.path(QStringLiteral("home")), "x");
    h.services.appDir = QDir::toNativeSeparators(h.path(QStringLiteral("bin")));
    h.services.userDataDir = h.path(QStringLiteral("home/NEKA"));
    listGrades(h);
    QCOMPARE(h.dialogs.asked.size(), 1);
    // The message names the file it could not write.
    QVERIFY2(h.dialogs.asked[0].text.contains(QDir::toNativeSeparators(h.path(QStringLiteral("home/NEKA/seisekiex.csv")))),
             qPrintable(h.dialogs.asked[0].text));
  }
};

QTEST_MAIN(TestGradesFolder)
#include "test_grades_folder.moc"
