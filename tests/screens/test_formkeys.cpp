// Keys every screen shares: Enter and Space press a focused button, and a
// menu shortcut wins over a text box that would take the key for itself.
// A bare form stands for screens still to come; the main menu and the study
// screen are the real ones. Alt alone or F10 walks the menu bar.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "screens/form.h"
#include "screens/form11.h"
#include "screens/form14.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;

namespace {

// A line edit that takes Ctrl+E for itself, as line edits do under the X11
// key scheme (end of line).
class GreedyLineEdit final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  int ownKeys = 0;

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ShortcutOverride) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_E && k->modifiers() == Qt::ControlModifier) {
        e->accept();
        return true;
      }
    }
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_E && k->modifiers() == Qt::ControlModifier) {
        ++ownKeys;
        return true;
      }
    }
    return QLineEdit::event(e);
  }
};

class BareForm final : public Form {
 public:
  explicit BareForm(Screens& s) : Form(s, QStringLiteral("BareForm"), QStringLiteral("試し"), 6000, 3000) {
    file = addMenu("file", QStringLiteral("ファイル(&F)"));
    end = addAction(file, "end", QStringLiteral("終了(&E)"));
    end->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    all = addAction(file, "all", QStringLiteral("全部(&A)"));
    all->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    off = addAction(file, "off", QStringLiteral("使えない"));
    off->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    off->setEnabled(false);
    line = addLineEdit("line", 120, 120, 2000, 375);
    greedy = new GreedyLineEdit(client());
    greedy->setObjectName(QStringLiteral("greedy"));
    placeTwips(greedy, 120, 600, 2000, 375);
    area = addTextArea("area", 120, 1080, 2000, 1000);
    first = addButton("first", QStringLiteral("一"), 3000, 120, 1000, 375);
    second = addButton("second", QStringLiteral("二"), 3000, 600, 1000, 375);
    second->setDefault(true);
  }
  QMenu* file;
  QAction *end, *all, *off;
  QLineEdit* line;
  GreedyLineEdit* greedy;
  QPlainTextEdit* area;
  QPushButton *first, *second;
};

// A screen whose menu bar holds its items directly, without access keys, as
// the modification screen's does.
class RecordForm final : public Form {
 public:
  explicit RecordForm(Screens& s) : Form(s, QStringLiteral("RecordForm"), QStringLiteral("試し"), 6000, 3000) {
    show1 = addMenuAction("show1", QStringLiteral("画面表示"));
    next = addMenuAction("next", QStringLiteral("次へ"));
    prev = addMenuAction("prev", QStringLiteral("前へ"));
    line = addLineEdit("line", 120, 120, 2000, 375);
    ok = addButton("ok", QStringLiteral("決定"), 3000, 120, 1000, 375);
  }
  QAction *show1, *next, *prev;
  QLineEdit* line;
  QPushButton* ok;
};

// Alt pressed and released with nothing between, as the window system sends
// it: the press carries the Alt modifier, the release none.
void altAlone(QWidget* w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

void activate(QWidget* w) {
  w->show();
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w));
}

}  // namespace

class TestFormKeys : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void enterAndSpacePressFocusedButton_data();
  void enterAndSpacePressFocusedButton();
  void enterWithModifiersIsNotAPress();
  void enterOnMenuButtonOpensStudy();
  void spaceOnMenuButton();
  void defaultButtonKeepsEnter();
  void menuShortcutsWinOverTextBoxes_data();
  void menuShortcutsWinOverTextBoxes();
  void disabledActionLeavesKeyToBox();
  void altOrF10WalksTheMenuBar_data();
  void altOrF10WalksTheMenuBar();
  void escapeOrAltLeavesTheMenuBar_data();
  void escapeOrAltLeavesTheMenuBar();
  void altWithAnotherKeyLeavesTheMenuBarAlone();
  void altLetterStillOpensItsMenu();
};

void TestFormKeys::enterAndSpacePressFocusedButton_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void TestFormKeys::enterAndSpacePressFocusedButton() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  Harness h;
  BareForm f(*h.screens);
  activate(&f);
  for (QPushButton* b : {f.first, f.second}) {
    b->setFocus();
    QSignalSpy firstClicked(f.first, &QPushButton::clicked);
    QSignalSpy secondClicked(f.second, &QPushButton::clicked);
    QTest::keyClick(b, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The focused button, and only it, is pressed once.
    QCOMPARE(firstClicked.size(), b == f.first ? 1 : 0);
    QCOMPARE(secondClicked.size(), b == f.second ? 1 : 0);
  }
  // A disabled button is not pressed.
  f.first->setFocus();
  f.first->setEnabled(false);
  QSignalSpy clicked(f.first, &QPushButton::clicked);
  QTest::keyClick(f.first, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(clicked.size(), 0);
}

void TestFormKeys::enterWithModifiersIsNotAPress() {
  Harness h;
  BareForm f(*h.screens);
  activate(&f);
  f.first->setFocus();
  QSignalSpy clicked(f.first, &QPushButton::clicked);
  QTest::keyClick(f.first, Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(f.first, Qt::Key_Return, Qt::AltModifier);
  QCOMPARE(clicked.size(), 0);
}

void TestFormKeys::enterOnMenuButtonOpensStudy() {
  Harness h;
  h.screens->showMenu();
  Form11* menu = h.screens->form11();
  activate(menu);
  menu->Command8->setFocus();
  QVERIFY(menu->Command8->hasFocus());
  QTest::keyClick(menu->Command8, Qt::Key_Return);
  QVERIFY(h.screens->form14());
  QCOMPARE(h.m.studyMode, short(1));
}

void TestFormKeys::spaceOnMenuButton() {
  Harness h;
  h.screens->showMenu();
  Form11* menu = h.screens->form11();
  activate(menu);
  menu->Command6->setFocus();
  QTest::keyClick(menu->Command6, Qt::Key_Space);
  QVERIFY(h.screens->form14());
  QCOMPARE(h.m.studyMode, short(2));
}

// Enter where no button has the focus stays the form's own: on the study
// screen it presses the default button 入力完了.
void TestFormKeys::defaultButtonKeepsEnter() {
  Harness h;
  h.screens->openStudy(2);
  Form14* f = h.screens->form14();
  activate(f);
  QSignalSpy submitted(f->Command1, &QPushButton::clicked);
  f->Text3->setFocus();
  QTest::keyClick(f->Text3, Qt::Key_Return);
  QCOMPARE(submitted.size(), 1);
  f->Command1->setFocus();
  QTest::keyClick(f->Command1, Qt::Key_Return);
  QCOMPARE(submitted.size(), 2);
  QTest::keyClick(f->Command1, Qt::Key_Space);
  QCOMPARE(submitted.size(), 3);
}

void TestFormKeys::menuShortcutsWinOverTextBoxes_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("key");
  // Ctrl+A selects all in a text box, Ctrl+E is the X11 line edit's end of line.
  for (const char* box : {"line", "greedy", "area"}) {
    QTest::addRow("%s Ctrl+A", box) << box << int(Qt::Key_A);
    QTest::addRow("%s Ctrl+E", box) << box << int(Qt::Key_E);
  }
}

void TestFormKeys::menuShortcutsWinOverTextBoxes() {
  QFETCH(QString, box);
  QFETCH(int, key);
  Harness h;
  BareForm f(*h.screens);
  activate(&f);
  auto* w = f.findChild<QWidget*>(box);
  w->setFocus();
  QVERIFY(w->hasFocus());
  QAction* action = key == Qt::Key_A ? f.all : f.end;
  QSignalSpy triggered(action, &QAction::triggered);
  QTest::keyClick(w, Qt::Key(key), Qt::ControlModifier);
  QCOMPARE(triggered.size(), 1);
  QCOMPARE(f.greedy->ownKeys, 0);
}

void TestFormKeys::disabledActionLeavesKeyToBox() {
  Harness h;
  BareForm f(*h.screens);
  activate(&f);
  f.end->setEnabled(false);
  f.greedy->setFocus();
  QTest::keyClick(f.greedy, Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(f.greedy->ownKeys, 1);
  // Plain typing is the box's.
  f.line->setFocus();
  QTest::keyClicks(f.line, QStringLiteral("ae"));
  QCOMPARE(f.line->text(), QStringLiteral("ae"));
}

void TestFormKeys::altOrF10WalksTheMenuBar_data() {
  QTest::addColumn<bool>("f10");
  QTest::newRow("Alt") << false;
  QTest::newRow("F10") << true;
}

// Alt alone (or F10) highlights the first item, Right moves, Enter chooses,
// and the focus goes back where it was.
void TestFormKeys::altOrF10WalksTheMenuBar() {
  QFETCH(bool, f10);
  Harness h;
  RecordForm f(*h.screens);
  activate(&f);
  f.line->setFocus();
  QSignalSpy prev(f.prev, &QAction::triggered);
  QSignalSpy next(f.next, &QAction::triggered);
  QSignalSpy clicked(f.ok, &QPushButton::clicked);
  if (f10)
    QTest::keyClick(f.line, Qt::Key_F10);
  else
    altAlone(f.line);
  QMenuBar* bar = f.menuBar();
  QCOMPARE(bar->activeAction(), f.show1);
  QVERIFY(bar->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QCOMPARE(bar->activeAction(), f.next);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QCOMPARE(bar->activeAction(), f.prev);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(prev.size(), 1);
  QCOMPARE(next.size(), 0);
  QCOMPARE(clicked.size(), 0);
  QCOMPARE(bar->activeAction(), nullptr);
  QVERIFY(f.line->hasFocus());
  // Typing goes to the box again.
  QTest::keyClicks(f.line, QStringLiteral("a"));
  QCOMPARE(f.line->text(), QStringLiteral("a"));
}

void TestFormKeys::escapeOrAltLeavesTheMenuBar_data() {
  QTest::addColumn<bool>("escape");
  QTest::newRow("Escape") << true;
  QTest::newRow("Alt") << false;
}

void TestFormKeys::escapeOrAltLeavesTheMenuBar() {
  QFETCH(bool, escape);
  Harness h;
  RecordForm f(*h.screens);
  activate(&f);
  f.ok->setFocus();
  QSignalSpy shown(f.show1, &QAction::triggered);
  altAlone(f.ok);
  QMenuBar* bar = f.menuBar();
  QCOMPARE(bar->activeAction(), f.show1);
  if (escape)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  else
    altAlone(QApplication::focusWidget());
  QCOMPARE(bar->activeAction(), nullptr);
  QVERIFY(f.ok->hasFocus());
  QCOMPARE(shown.size(), 0);
}

// Alt held while another key goes down is a modifier, not the menu key.
void TestFormKeys::altWithAnotherKeyLeavesTheMenuBarAlone() {
  Harness h;
  RecordForm f(*h.screens);
  activate(&f);
  f.line->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(f.line, &press);
  QTest::keyClick(f.line, Qt::Key_X, Qt::AltModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(f.line, &release);
  QCOMPARE(f.menuBar()->activeAction(), nullptr);
  QVERIFY(f.line->hasFocus());
}

void TestFormKeys::altLetterStillOpensItsMenu() {
  Harness h;
  BareForm f(*h.screens);
  activate(&f);
  f.line->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(f.line, &press);
  QTest::keyClick(f.line, Qt::Key_F, Qt::AltModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(QApplication::focusWidget(), &release);
  QTRY_VERIFY(f.file->isVisible());
  f.file->hide();
}

QTEST_MAIN(TestFormKeys)
#include "test_formkeys.moc"
