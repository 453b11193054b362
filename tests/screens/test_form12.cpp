// The new-question screen: its controls, 次へ and 問題保存終了 through the
// menu, the save question on leaving by the menu or by the window frame.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "questionbank/mondairecord.h"
#include "screens/form11.h"
#include "screens/form12.h"
#include "screens/form2.h"
#include "screens/form6.h"
#include "screens/picturebox.h"
#include "support/harness.h"
#include "support/widgets.h"

using namespace neka;
using neka::test::checkTwipsGeometry;
using neka::test::Harness;
using neka::test::readFile;
using neka::test::settle;
using neka::test::typeInto;

namespace {

// Reaches the entry screen as a user does, by showing the menu and clicking its Command2. settle()
// runs between the click and the form12() lookup, so the returned pointer is whatever the screens
// object holds once the click's events have been handled.
Form12* openEntry(Harness& h) {
  h.screens->showMenu();
  h.screens->form11()->Command2->click();
  settle();
  return h.screens->form12();
}

// Focus goes to Text2 before typing, so the question box is the active field when the text
// arrives. Only the question and answer boxes are filled; Text6 and Text4 keep whatever they held,
// and 次へ is fired through its menu action rather than a key.
void enter(Form12* f, const QString& bun, const QString& kaitou) {
  f->Text2->setFocus();
  typeInto(f->Text2, bun);
  typeInto(f->Text3, kaitou);
  f->mnnext->trigger();
}

}  // namespace

class TestForm12 : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void controls_data();
  void controls();
  void captionsFontsNamesAndMenus();
  void tabOrder();
  void threeQuestionsThenSave();
  void multiLineTextKeepsItsBreaks();
  void leaveAsksUntilSaved_data();
  void leaveAsksUntilSaved();
  void frameCloseAsks();
  void frameCloseWithNothingStored();
  void figureWindow();
};

// Each row holds a control's left, top, width and height in twips, and becomes one test row named
// after that control.
void TestForm12::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twipsRect");
  const struct {
    const char* name;
    int l, t, w, h;
  } rows[] = {
      {"Text1", 240, 360, 975, 495},    {"Text2", 240, 1080, 7695, 3375},  {"Text3", 240, 5040, 3495, 615},
      {"Text6", 4440, 5040, 3495, 615}, {"Text5", 11280, 5160, 2655, 495}, {"Text4", 240, 6240, 14175, 1815},
      {"Image1", 8040, 120, 6255, 4695},
  };
  // The names are plain ASCII, so fromLatin1 gives the same string that findChild-style lookups
  // use.
  for (const auto& r : rows) QTest::newRow(r.name) << QString::fromLatin1(r.name) << QRect(r.l, r.t, r.w, r.h);
}

// A fresh Harness per row keeps the rows independent: each opens its own entry screen before
// checking one control's geometry.
void TestForm12::controls() {
  QFETCH(QString, name);
  QFETCH(QRect, twipsRect);
  Harness h;
  Form12* f = openEntry(h);
  checkTwipsGeometry(f->client(), name, twipsRect);
}

void TestForm12::captionsFontsNamesAndMenus() {
  Harness h;
  Form12* f = openEntry(h);
  QCOMPARE(f->windowTitle(), QStringLiteral("NEKA Ver10.0 新規問題作成"));
  QCOMPARE(f->client()->size(), QSize(twips(14505), twips(8325)));
  // Each tuple holds a label, its caption, its top-left in twips and its point size.
  const QList<std::tuple<QLabel*, QString, QPoint, double>> labels{
      {f->Label6, QStringLiteral("問題番号"), {240, 120}, 12},     {f->Label1, QStringLiteral("[解答]"), {240, 4560}, 18},
      {f->Label4, QStringLiteral("[別解答]"), {4440, 4560}, 18},   {f->Label2, QStringLiteral("[解説]"), {240, 5760}, 18},
      {f->Label3, QStringLiteral("図形ファイル名"), {9120, 5280}, 12},
  };
  for (const auto& [label, caption, at, size] : labels) {
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), QPoint(twips(at.x()), twips(at.y())));
    QCOMPARE(label->font().pointSizeF(), size);
    // Both checks use the label's own font, so a caption that is clipped or cut off at the bottom
    // fails and names itself.
    QVERIFY2(label->fontMetrics().horizontalAdvance(caption) <= label->width(), qPrintable(caption));
    QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(caption));
  }
  // Only the four typed fields are checked for the bold 14.25-point face; Text1 and Text5 are not.
  for (QWidget* w : std::initializer_list<QWidget*>{f->Text2, f->Text3, f->Text6, f->Text4}) {
    QCOMPARE(w->font().family(), QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(w->font().pointSizeF(), 14.25);
    QVERIFY(w->font().bold());
  }
  const QList<QPair<QWidget*, QString>> names{
      {f->Text1, QStringLiteral("問題番号")}, {f->Text2, QStringLiteral("問題文")}, {f->Text3, QStringLiteral("解答")},
      {f->Text6, QStringLiteral("別解答")},   {f->Text4, QStringLiteral("解説")},   {f->Text5, QStringLiteral("図形ファイル名")},
  };
  for (const auto& [w, name] : names) QCOMPARE(w->accessibleName(), name);
  QStringList bar;
  // Only the top-level menu bar actions are read, in their on-screen order.
  for (QAction* a : f->menuBar()->actions()) bar << a->text();
  QCOMPARE(bar, QStringList({"次へ(&N)", "問題保存終了(&E)", "図形読込", "メニューへ戻る"}));
}

// Focus starts at Text6 and each Tab must land on the next entry in the list, so five presses walk
// the whole order. The window is activated first because key clicks only move focus in an active
// window.
void TestForm12::tabOrder() {
  Harness h;
  Form12* f = openEntry(h);
  const QList<QWidget*> order{f->Text6, f->Text5, f->Text1, f->Text2, f->Text3, f->Text4};
  f->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f));
  order.first()->setFocus();
  for (int i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), order[i]);
  }
}

void TestForm12::threeQuestionsThenSave() {
  Harness h;
  Form12* f = openEntry(h);
  // A fresh screen proposes 1 as the question number.
  QCOMPARE(f->Text1->text(), QStringLiteral("1"));
  f->Text1->setText(QStringLiteral("77"));  // the stored number is the entry index all the same
  enter(f, QStringLiteral("一"), QStringLiteral("いち"));
  // After 次へ the counter moves on, the question and answer boxes are cleared and focus returns to
  // Text2 for the next entry.
  QCOMPARE(f->Text1->text(), QStringLiteral("2"));
  QVERIFY(f->Text2->toPlainText().isEmpty() && f->Text3->text().isEmpty());
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->Text2));
  enter(f, QStringLiteral("二"), QStringLiteral("に"));
  enter(f, QStringLiteral("三"), QStringLiteral("さん"));
  // Three entries take the counter from 1 to 4.
  QCOMPARE(f->Text1->text(), QStringLiteral("4"));
  const QString out = h.path(QStringLiteral("new.nek"));
  // The queued path answers the save dialog opened by 問題保存終了.
  h.dialogs.fileAnswers << out;
  f->mnsyuryou->trigger();
  const QByteArray bytes = readFile(out);
  // Each record is 1250 bytes, so three entries give 3750.
  QCOMPARE(bytes.size(), 3 * 1250);
  // The first record's number is 1, left-justified to 10 characters, even though 77 was typed into
  // Text1.
  QCOMPARE(MondaiRecord::fromBytes(bytes.left(1250)).mondaibango, QStringLiteral("1").leftJustified(10));
  // The third record starts at 2 × 1250 = 2500; its answer field is padded to 50 characters.
  QCOMPARE(MondaiRecord::fromBytes(bytes.mid(2500)).kaitou, QStringLiteral("さん").leftJustified(50));
  // The modification screen, loaded hidden, carries the path as its caption.
  QVERIFY(h.screens->form2() && !h.screens->form2()->isVisible());
  QCOMPARE(h.screens->form2()->windowTitle(), QDir::toNativeSeparators(out));
  // Saving leaves the entry screen open.
  QVERIFY(f->isVisible());
  // Saved: leaving asks nothing.
  f->mnret->trigger();
  settle();
  QVERIFY(!h.screens->form12());
  // The single question recorded is the save dialog, so leaving after a save asks nothing more.
  QCOMPARE(h.dialogs.asked.size(), 1);
}

void TestForm12::multiLineTextKeepsItsBreaks() {
  Harness h;
  Form12* f = openEntry(h);
  f->Text2->setPlainText(QStringLiteral("一行目\n二行目"));
  f->Text4->setPlainText(QStringLiteral("解説\n\n終わり"));
  f->mnnext->trigger();
  // The first entry sits at index 1, and each line break typed as \n is stored as \r\n; an empty
  // line gives two pairs in a row.
  QCOMPARE(h.m.table.mondaibun[1], QStringLiteral("一行目\r\n二行目"));
  QCOMPARE(h.m.table.kaisetu[1], QStringLiteral("解説\r\n\r\n終わり"));
}

// y, Y and full-width ｙ all count as yes; n leaves without saving; a null string stands for
// Cancel, which neither saves nor leaves.
void TestForm12::leaveAsksUntilSaved_data() {
  QTest::addColumn<QString>("answer");  // null: Cancel
  QTest::addColumn<bool>("saved");
  QTest::addColumn<bool>("left");
  QTest::newRow("y") << "y" << true << true;
  QTest::newRow("Y") << "Y" << true << true;
  QTest::newRow("full-width y") << "ｙ" << true << true;
  QTest::newRow("n") << "n" << false << true;
  QTest::newRow("cancel") << QString() << false << false;
}

void TestForm12::leaveAsksUntilSaved() {
  QFETCH(QString, answer);
  QFETCH(bool, saved);
  QFETCH(bool, left);
  Harness h;
  Form12* f = openEntry(h);
  enter(f, QStringLiteral("一"), QStringLiteral("いち"));
  typeInto(f->Text2, QStringLiteral("途中"));
  // A null answer is queued as an empty optional, which the dialog stub treats as Cancel.
  h.dialogs.inputAnswers << (answer.isNull() ? std::optional<QString>() : std::optional<QString>(answer));
  const QString out = h.path(QStringLiteral("out.nek"));
  h.dialogs.fileAnswers << out;
  f->mnret->trigger();
  settle();
  QCOMPARE(h.dialogs.asked.first().text, QStringLiteral("問題を保存しますか（保存ｙ，保存しないｎを入力する）"));
  // A save writes one 1250-byte record, the entry stored by 次へ; the half-typed 途中 was never stored
  // and is not written.
  QCOMPARE(readFile(out).size(), saved ? 1250 : 0);
  // Leaving means the entry screen is gone and the menu screen is back.
  QCOMPARE(!h.screens->form12(), left);
  QCOMPARE(h.screens->form11() != nullptr, left);
  // On Cancel the screen stays as it was, with the unsubmitted text still in place.
  if (!left) {
    QVERIFY(f->isVisible());
    QCOMPARE(f->Text2->toPlainText(), QStringLiteral("途中"));
  }
}

void TestForm12::frameCloseAsks() {
  Harness h;
  Form12* f = openEntry(h);
  enter(f, QStringLiteral("一"), QStringLiteral("いち"));
  // Cancel: the window stays.
  h.dialogs.inputAnswers << std::nullopt;
  // close() returning false shows the close was refused after Cancel.
  QVERIFY(!f->close());
  settle();
  QVERIFY(h.screens->form12() && f->isVisible());
  // "n": the menu comes back and the program goes on.
  h.dialogs.inputAnswers << QStringLiteral("n");
  f->close();
  settle();
  QVERIFY(!h.screens->form12());
  QVERIFY(h.screens->form11() && h.screens->form11()->isVisible());
  // Closing through the frame returns to the menu and never quits the program.
  QCOMPARE(h.quitCalls, 0);
  // Each close asked once, so two attempts give two questions.
  QCOMPARE(h.dialogs.asked.size(), 2);
}

void TestForm12::frameCloseWithNothingStored() {
  Harness h;
  Form12* f = openEntry(h);
  // Text typed without 次へ is not stored, so there is nothing to save and no question is asked.
  typeInto(f->Text2, QStringLiteral("typed only"));
  f->close();
  settle();
  QVERIFY(!h.screens->form12());
  QVERIFY(h.screens->form11() && h.screens->form11()->isVisible());
  QVERIFY(h.dialogs.asked.isEmpty());
}

void TestForm12::figureWindow() {
  Harness h;
  Form12* f = openEntry(h);
  QImage img(20, 10, QImage::Format_RGB32);
  img.fill(Qt::yellow);
  // The picture is written as a real JPEG so the figure window has something it can load.
  QVERIFY(img.save(h.path(QStringLiteral("pic.jpg")), "JPEG"));
  h.dialogs.fileAnswers << h.path(QStringLiteral("pic.jpg"));
  f->zukeiread->trigger();
  Form6* w = h.screens->form6();
  QVERIFY(w && w->isVisible());
  QVERIFY(!w->Image1->image().isNull());
  // The chosen name goes into no box; the screen's own picture area stays empty.
  QCOMPARE(f->Text5->text(), QString());
  QVERIFY(f->Image1->image().isNull());
  // Leaving by the menu also hides the figure window.
  f->mnret->trigger();
  settle();
  QVERIFY(!w->isVisible());
}

QTEST_MAIN(TestForm12)
#include "test_form12.moc"
