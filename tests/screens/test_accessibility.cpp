// Screen readers: every control that takes input is announced by a name,
// read through Qt's accessibility interface as an assistive technology
// would read it.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "screens/accessible.h"
#include "screens/filechooserpanel.h"
#include "screens/form1.h"
#include "screens/form10.h"
#include "screens/form12.h"
#include "screens/form2.h"
#include "screens/form6.h"
#include "screens/form8.h"
#include "screens/form11.h"
#include "screens/form14.h"
#include "screens/form3.h"
#include "screens/form9.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;

namespace {

// What a screen reader announces a control by.  On Linux a combo box's name
// is its current entry; it is announced by the label related to it.
QString accessibleName(QWidget* w) {
  // A widget without an accessibility interface yields a marker text that no expected name equals.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  if (!iface) return QStringLiteral("<no interface>");
  if (qobject_cast<QComboBox*>(w)) {
    const auto labels = iface->relations(QAccessible::Label);
    // Only the first related label counts; a combo box with none yields an empty name, which the
    // whole-form check reports.
    return labels.isEmpty() ? QString() : labels.constFirst().first->text(QAccessible::Name);
  }
  return iface->text(QAccessible::Name);
}

// Controls of a screen that take input (named controls of the window itself,
// not the inner parts of a Qt widget such as a combo box's popup).
QList<QWidget*> inputControls(QWidget* form) {
  QList<QWidget*> out;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    // Unnamed widgets, Qt's own qt_-prefixed parts and widgets belonging to another window, such
    // as popups, are skipped.
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->window() != form) continue;
    // Only controls that take input are kept; labels and other display widgets are not, so their
    // names are checked only when listed.
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
        qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w))
      out << w;
  }
  return out;
}

// Checks each listed control by object name against its expected accessible name, then requires a
// nonblank name on every input control of the form, listed or not, so a new unnamed control fails
// here.
void expectNames(QWidget* form, const QList<QPair<const char*, QString>>& expected) {
  for (const auto& [name, want] : expected) {
    auto* w = form->findChild<QWidget*>(QString::fromLatin1(name));
    // On a missing widget QVERIFY2 returns from this helper, so the later pairs and the whole-form
    // check are skipped for that call.
    QVERIFY2(w, name);
    QCOMPARE(accessibleName(w), want);
  }
  for (QWidget* w : inputControls(form))
    QVERIFY2(!accessibleName(w).trimmed().isEmpty(),
             qPrintable(form->objectName() + QLatin1Char('.') + w->objectName() + QStringLiteral(" has no accessible name")));
}

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Each row shows a rule of accessibleText: a caption wholly inside half- or full-width brackets
  // loses them, spaces of either width inside the text are dropped, the access-key ampersand goes
  // while its letter stays, and brackets inside the text are kept.
  void labelTexts_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("氏名") << QStringLiteral("氏名");
    QTest::newRow("brackets") << QStringLiteral("[解答]") << QStringLiteral("解答");
    QTest::newRow("full-width brackets") << QStringLiteral("【解説】") << QStringLiteral("解説");
    QTest::newRow("spaced caption") << QStringLiteral("新　規　作　成") << QStringLiteral("新規作成");
    QTest::newRow("half-width blank") << QStringLiteral("空白レコー ド削除") << QStringLiteral("空白レコード削除");
    QTest::newRow("access key") << QStringLiteral("開く(&O)") << QStringLiteral("開く(O)");
    QTest::newRow("inner bracket kept") << QStringLiteral("問題[1]番") << QStringLiteral("問題[1]番");
  }
  // accessibleText must turn each caption into exactly the expected name.
  void labelTexts() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(accessibleText(caption), name);
  }

  // The study screen, opened through openStudy(1): every box and the completion button must carry
  // the listed names.
  void studyScreen() {
    Harness h;
    h.screens->openStudy(1);
    Form14* f = h.screens->form14();
    QVERIFY(f);
    expectNames(f, {{"Text8", QStringLiteral("番号")},
                    {"Text9", QStringLiteral("氏名")},
                    {"Text6", QStringLiteral("得点")},
                    {"Text7", QStringLiteral("問題数")},
                    {"Text2", QStringLiteral("問題文")},
                    {"Text3", QStringLiteral("解答")},
                    {"Command1", QStringLiteral("入力完了")},
                    {"Text5", QStringLiteral("正誤のメッセージ")},
                    {"Text10", QStringLiteral("図形ファイル名")},
                    {"Text4", QStringLiteral("解説")}});
    // The label beside a box is its buddy, as a screen reader expects.
    QCOMPARE(f->Label7->buddy(), f->Text8);
    QCOMPARE(f->Label1->buddy(), f->Text3);
    QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(f->Text3);
    QCOMPARE(answer->role(), QAccessible::EditableText);
    // The question number and the elapsed time say what they are.
    QCOMPARE(QAccessible::queryAccessibleInterface(f->Label14)->text(QAccessible::Description), QStringLiteral("問題番号"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f->Label11)->text(QAccessible::Description), QStringLiteral("経過時間"));
  }

  // The grades screen carries the file chooser panel, whose four controls must have the same names
  // as on the print and blank deletion screens.
  void gradesScreenAndFileChooserPanel() {
    Harness h;
    h.screens->openGrades();
    Form9* f = h.screens->form9();
    QVERIFY(f);
    expectNames(f, {{"Drive1", QStringLiteral("ドライブ")},
                    {"Dir1", QStringLiteral("フォルダー")},
                    {"File1", QStringLiteral("ファイル")},
                    {"txttargetfile", QStringLiteral("ファイル名")}});
  }

  // The grade list and result screens are loaded directly, and the list on each must be named.
  void gradeListAndResult() {
    Harness h;
    expectNames(h.screens->loadForm1(), {{"List1", QStringLiteral("成績結果一覧")}});
    expectNames(h.screens->loadForm3(), {{"List1", QStringLiteral("成績結果")}, {"Command2", QStringLiteral("終了")}});
  }

  // The authoring screens: each box is announced by the label beside it,
  // which is its buddy; the question text has no label and names itself.
  void authoringScreens() {
    // Both the modify screen and the new entry screen are opened and then checked against one list
    // of names.
    Harness h;
    h.screens->openModify();
    h.screens->openNewEntry();
    for (Form* f : QList<Form*>{h.screens->form2(), h.screens->form12()}) {
      QVERIFY(f);
      expectNames(f, {{"Text1", QStringLiteral("問題番号")},
                      {"Text2", QStringLiteral("問題文")},
                      {"Text3", QStringLiteral("解答")},
                      {"Text6", QStringLiteral("別解答")},
                      {"Text4", QStringLiteral("解説")},
                      {"Text5", QStringLiteral("図形ファイル名")},
                      {"Image1", QStringLiteral("図形")}});
      // Each pair ties a label to the box it must be buddy of.
      for (const auto& [label, box] : {std::pair{"Label6", "Text1"}, {"Label1", "Text3"}, {"Label4", "Text6"},
                                       {"Label2", "Text4"}, {"Label3", "Text5"}}) {
        auto* l = f->findChild<QLabel*>(QString::fromLatin1(label));
        QVERIFY2(l, label);
        QCOMPARE(l->buddy(), f->findChild<QWidget*>(QString::fromLatin1(box)));
      }
      // Without a label, the question text must still be announced as editable text.
      QCOMPARE(QAccessible::queryAccessibleInterface(f->findChild<QWidget*>(QStringLiteral("Text2")))->role(),
               QAccessible::EditableText);
    }
    // The figure screen's image carries the same name 図形 as on the authoring screens.
    expectNames(h.screens->loadForm6(), {{"Image1", QStringLiteral("図形")}});
  }

  // The print screen and blank record deletion carry the file chooser panel.
  void printAndBlankDeletionScreens() {
    // Both screens are opened in one harness and checked in turn.
    Harness h;
    h.screens->openPrint();
    QVERIFY(h.screens->form10());
    expectNames(h.screens->form10(), {{"Drive1", QStringLiteral("ドライブ")},
                                      {"Dir1", QStringLiteral("フォルダー")},
                                      {"File1", QStringLiteral("ファイル")},
                                      {"txttargetfile", QStringLiteral("ファイル名")}});
    h.screens->openBlankDelete();
    QVERIFY(h.screens->form8());
    // The blank deletion screen adds its run button to the panel's four names.
    expectNames(h.screens->form8(), {{"Drive1", QStringLiteral("ドライブ")},
                                     {"Dir1", QStringLiteral("フォルダー")},
                                     {"File1", QStringLiteral("ファイル")},
                                     {"txttargetfile", QStringLiteral("ファイル名")},
                                     {"Command1", QStringLiteral("空白レコード削除実行")}});
  }

  // Every button of the main menu must carry the listed name, including the full-width study
  // button text.
  void mainMenu() {
    Harness h;
    h.screens->showMenu();
    Form11* f = h.screens->form11();
    QVERIFY(f);
    expectNames(f, {{"Command8", QStringLiteral("ＮＥＫＡ学習（実行）")},
                    {"Command2", QStringLiteral("新規作成")},
                    {"Command3", QStringLiteral("修正追加")},
                    {"Command4", QStringLiteral("印刷")},
                    {"Command5", QStringLiteral("成績")},
                    {"Command1", QStringLiteral("終了")},
                    {"Command7", QStringLiteral("空白レコード削除")}});
  }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
