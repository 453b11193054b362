// Keys every screen shares: Enter and Space press a focused button, and a
// menu shortcut wins over a text box that would take the key for itself.
// A bare form stands for screens still to come; the main menu and the study
// screen are the real ones.

#include <QAction>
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

QTEST_MAIN(TestFormKeys)
#include "test_formkeys.moc"
