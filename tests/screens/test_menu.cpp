// Start-up, the main menu and the screen flow.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "screens/form10.h"
#include "screens/form11.h"
#include "screens/form12.h"
#include "screens/form14.h"
#include "screens/form2.h"
#include "screens/form4.h"
#include "screens/form8.h"
#include "screens/form9.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;

// Each test builds its own Harness and drives the screens through h.screens; h.quitCalls counts
// requests to end the program, so most tests check that it stays 0.
class MenuTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void splashWaitsThreeSecondsThenShowsMenu();
  void menuButtonsCaptionsOrderAndTabOrder();
  void modelessScreensReplaceTheMenu_data();
  void modelessScreensReplaceTheMenu();
  void newEntryShowsOneBothTimes();
  void modalScreensLieOverTheMenu_data();
  void modalScreensLieOverTheMenu();
  void endEndsAtOnceWithOtherScreensLoaded();
  void modifyScreenReturnsToMenu();
  void closingTheLastWindowEndsTheProgram();
};

// Lets deleteLater() take effect.
static void settle() {
  // Screens closed with deleteLater are destroyed first, then the remaining queued events are
  // processed so that screens shown afterwards appear.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void MenuTest::splashWaitsThreeSecondsThenShowsMenu() {
  Harness h;
  // start() shows the splash first; the menu must not exist until the splash timer fires.
  h.screens->start();
  Form4* splash = h.screens->form4();
  QVERIFY(splash);
  QCOMPARE(splash->windowTitle(), QStringLiteral("NEKA"));
  QVERIFY(splash->isVisible());
  // The form stores 2000 ms; loading it always sets 3000.
  QCOMPARE(splash->Timer1->interval(), 3000);
  QVERIFY(splash->Timer1->isActive());
  QVERIFY(!splash->Image1->pixmap().isNull());
  QVERIFY(!h.screens->form11());

  // Calling the timer slot runs the timeout at once instead of waiting three seconds.
  splash->Timer1_Timer();
  settle();
  QVERIFY(!h.screens->form4());
  QVERIFY(h.screens->form11() && h.screens->form11()->isVisible());
  // Form2 is loaded, hidden.
  QVERIFY(h.screens->form2());
  QVERIFY(!h.screens->form2()->isVisible());
}

void MenuTest::menuButtonsCaptionsOrderAndTabOrder() {
  Harness h;
  h.screens->showMenu();
  Form11* f = h.screens->form11();
  QCOMPARE(f->windowTitle(), QStringLiteral("NEKA  Ver. 10.0 メニュー"));
  QCOMPARE(f->Label1->text(), QStringLiteral("ＮＥＫＡメニュー"));

  // The buttons are listed top to bottom as they appear on screen; this order differs from the tab
  // order checked below.
  const QList<QPair<QPushButton*, QString>> topToBottom = {
      {f->Command8, QStringLiteral("ＮＥＫＡ学習（実行）")}, {f->Command6, QStringLiteral("ＮＥＫＡ学習(順次実行)")},
      {f->Command2, QStringLiteral("新　規　作　成")},       {f->Command3, QStringLiteral("修　正　追　加")},
      {f->Command4, QStringLiteral("印　　　　　刷")},       {f->Command5, QStringLiteral("成　　　　　績")},
      {f->Command1, QStringLiteral("終　　　　　 了")},      {f->Command7, QStringLiteral("空白レコー ド削除")},
  };
  // Starting at -1 lets the first button, whose top is at least 0, pass the first check.
  int lastTop = -1;
  const QSize size = topToBottom.first().first->size();
  // Every button must sit lower than the one before and share the first button's size and left
  // edge, so together they form one column of equal buttons.
  for (const auto& [button, caption] : topToBottom) {
    QCOMPARE(button->text(), caption);
    QVERIFY(button->geometry().top() > lastTop);
    QCOMPARE(button->size(), size);
    QCOMPARE(button->x(), topToBottom.first().first->x());
    lastTop = button->geometry().top();
  }

  // The focus starts at 新規作成 and Tab walks 2, 3, 4, 5, 6, 1, 8, 7.
  f->activateWindow();
  // QApplication::focusWidget() is null until the window is active, so the test waits for
  // activation first.
  QVERIFY(QTest::qWaitForWindowActive(f));
  QCOMPARE(QApplication::focusWidget(), f->Command2);
  const QList<QPushButton*> tabOrder = {f->Command2, f->Command3, f->Command4, f->Command5,
                                        f->Command6, f->Command1, f->Command8, f->Command7};
  // Eight buttons give seven links, and each link checks the next widget in the focus chain.
  for (int i = 1; i < tabOrder.size(); ++i) {
    QCOMPARE(tabOrder[i - 1]->nextInFocusChain(), tabOrder[i]);
  }
}

// The button column picks Command<n> by object name; studyMode is the value h.m.studyMode should
// hold afterwards, 0 for the rows that are not study screens.
void MenuTest::modelessScreensReplaceTheMenu_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("screen");
  QTest::addColumn<int>("studyMode");
  QTest::newRow("study random") << 8 << "Form14" << 1;
  QTest::newRow("study sequential") << 6 << "Form14" << 2;
  QTest::newRow("new entry") << 2 << "Form12" << 0;
  QTest::newRow("modify") << 3 << "Form2" << 0;
}

void MenuTest::modelessScreensReplaceTheMenu() {
  QFETCH(int, button);
  QFETCH(QString, screen);
  QFETCH(int, studyMode);
  Harness h;
  h.screens->showMenu();
  Form11* menu = h.screens->form11();
  // The QPointer turns null once settle() has destroyed the menu, which shows the menu was
  // unloaded and not merely hidden.
  QPointer<Form11> watch = menu;
  QPushButton* b = menu->findChild<QPushButton*>(QStringLiteral("Command%1").arg(button));
  QVERIFY(b);
  b->click();
  settle();
  QVERIFY(!watch);  // unloaded
  QVERIFY(!h.screens->form11());
  QWidget* shown = nullptr;
  // The opened screen is found among the top-level widgets by object name, because each row opens
  // a different form.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == screen && w->isVisible()) shown = w;
  QVERIFY2(shown, qPrintable(screen));
  QVERIFY(!shown->isModal());
  QCOMPARE(int(h.m.studyMode), studyMode);
  QCOMPARE(h.quitCalls, 0);
}

void MenuTest::newEntryShowsOneBothTimes() {
  Harness h;
  h.screens->showMenu();
  for (int round = 0; round < 2; ++round) {
    // A leftover value of 17 proves that the button resets the record to 1 instead of keeping it.
    h.m.currentRecord = 17;  // whatever an earlier screen left
    h.screens->form11()->Command2->click();
    Form12* entry = h.screens->form12();
    QVERIFY(entry);
    QCOMPARE(entry->Text1->text(), QStringLiteral("1"));
    QCOMPARE(h.m.currentRecord, 1);
    entry->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(entry));
    // Focus starts in Text2, not in Text1, which holds the record number 1.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(entry->Text2));
    // mnret closes the entry screen and brings the menu back; the second round then uses the new
    // menu from h.screens.
    entry->mnret->trigger();
    settle();
    QVERIFY(!h.screens->form12());
    QVERIFY(h.screens->form11() && h.screens->form11()->isVisible());
  }
}

void MenuTest::modalScreensLieOverTheMenu_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("caption");
  QTest::newRow("print") << 4 << "Form10" << QStringLiteral("印刷");
  QTest::newRow("grades") << 5 << "Form9" << QStringLiteral("成績");
  QTest::newRow("blank records") << 7 << "Form8" << QStringLiteral("空白レコード削除");
}

void MenuTest::modalScreensLieOverTheMenu() {
  QFETCH(int, button);
  QFETCH(QString, screen);
  QFETCH(QString, caption);
  Harness h;
  h.screens->showMenu();
  // The QPointer shows whether the menu survives while the modal screen is open.
  QPointer<Form11> menu = h.screens->form11();
  menu->findChild<QPushButton*>(QStringLiteral("Command%1").arg(button))->click();
  settle();
  QWidget* modal = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == screen && w->isVisible()) modal = w;
  QVERIFY(modal);
  QCOMPARE(modal->windowTitle(), caption);
  // Qt::ApplicationModal blocks input to the menu while leaving it visible underneath.
  QCOMPARE(modal->windowModality(), Qt::ApplicationModal);
  QVERIFY(menu && menu->isVisible());
  modal->close();
  settle();
  QVERIFY(menu && menu->isVisible());
  // The pointer is the same as before, so the menu was kept rather than destroyed and created
  // again.
  QCOMPARE(menu, QPointer<Form11>(h.screens->form11()));  // not reloaded
  QCOMPARE(h.quitCalls, 0);
}

void MenuTest::endEndsAtOnceWithOtherScreensLoaded() {
  Harness h;
  h.screens->start();
  // Running the splash timeout brings up the menu and loads Form2 hidden.
  h.screens->form4()->Timer1_Timer();
  settle();
  QVERIFY(h.screens->form2());  // loaded hidden
  // A single click on 終了 must end the program even though the hidden Form2 is still loaded.
  h.screens->form11()->Command1->click();
  QCOMPARE(h.quitCalls, 1);
  QVERIFY(h.screens->ending());
  QVERIFY(!h.screens->form11()->isVisible());
}

void MenuTest::modifyScreenReturnsToMenu() {
  Harness h;
  h.screens->showMenu();
  h.screens->form11()->Command3->click();
  settle();
  Form2* f2 = h.screens->form2();
  QVERIFY(f2 && f2->isVisible());
  QCOMPARE(f2->windowTitle(), QStringLiteral("NEKA  Ver.10.0  問題修正画面"));
  // retmenyu returns to the menu and destroys Form2; kend, triggered on a reopened Form2, ends the
  // program instead.
  f2->retmenyu->trigger();
  settle();
  QVERIFY(!h.screens->form2());
  QVERIFY(h.screens->form11() && h.screens->form11()->isVisible());
  h.screens->form11()->Command3->click();
  settle();
  h.screens->form2()->kend->trigger();
  QCOMPARE(h.quitCalls, 1);
}

void MenuTest::closingTheLastWindowEndsTheProgram() {
  // Form2 stays loaded but hidden: closing the menu through its frame leaves
  // no window on view, and the program must not run on invisibly.
  Harness h;
  h.screens->start();
  h.screens->form4()->Timer1_Timer();
  settle();
  QPointer<Form11> menu = h.screens->form11();
  // The close is queued so that it runs inside the event loop started by exec() below.
  QTimer::singleShot(0, menu, [menu] { menu->close(); });
  // If the program is still running after 3 seconds, exit(1) makes the QCOMPARE fail instead of
  // leaving the test hanging.
  QTimer::singleShot(3000, qApp, [] { QCoreApplication::exit(1); });  // still running: wrong
  // A return of 0 means the loop ended on its own after the menu closed, not through the guard.
  QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(MenuTest)
#include "test_menu.moc"
