// The modification screen as a teacher uses it: its controls, the open and
// the moves on a real file with the boxes and the picture following, the
// figure window (図形拡大, 図形読込, 図形保存) and the font menu.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include "platform/printer.h"
#include "questionbank/mondairecord.h"
#include "screens/form11.h"
#include "screens/form14.h"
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
using neka::test::writeFile;

namespace {

// Opens the modification screen the way a teacher reaches it, through the menu first, then lets
// pending events run so the returned Form2 is shown and laid out before any geometry, focus or
// menu check.
Form2* openModify(Harness& h) {
  h.screens->showMenu();
  h.screens->openModify();
  settle();
  return h.screens->form2();
}

// Writes a 64 by 48 picture of one solid colour into the temporary folder in the given format; the
// single colour lets a test read back any pixel, as openAndMove does with blue at (5, 5).
void picture(Harness& h, const QString& name, Qt::GlobalColor colour, const char* format) {
  QImage img(64, 48, QImage::Format_RGB32);
  img.fill(colour);
  QVERIFY(img.save(h.path(name), format));
}

// Every text field carries the number i, so a box showing another record's text is easy to spot;
// the question text and the explanation each hold a CRLF line break to check how it appears in the
// multi-line boxes.
MondaiRecord question(int i, const QString& figure) {
  MondaiRecord r;
  r.mondaibango = QString::number(i);
  r.mondaibun = QStringLiteral("第%1問\r\n次の漢字の読みを書きなさい。").arg(i);
  r.kaitou = QStringLiteral("こたえ%1").arg(i);
  r.betukaitou = QStringLiteral("別%1").arg(i);
  r.kaisetu = QStringLiteral("解説%1\r\n二行目").arg(i);
  r.zukeifile = figure;
  return r;
}

// Three questions: figures red, none (missing file), blue.
QString threeQuestions(Harness& h) {
  picture(h, QStringLiteral("red.jpg"), Qt::red, "JPEG");
  picture(h, QStringLiteral("blue.bmp"), Qt::blue, "BMP");
  // The records are joined with no separator, so record k starts at byte (k - 1) * 1250, which the
  // later reads with mid() and the size checks rely on.
  const QByteArray bytes = question(1, QStringLiteral("red.jpg")).toBytes() +
                           question(2, QStringLiteral("missing.jpg")).toBytes() +
                           question(3, QStringLiteral("blue.bmp")).toBytes();
  writeFile(h.path(QStringLiteral("set.nek")), bytes);
  return h.path(QStringLiteral("set.nek"));
}

// Both answers are queued before mnsyuusei is triggered, because the harness dialogs reply from
// these queues when the action asks for the file and then the record number.
void openRecord(Harness& h, Form2* f, const QString& file, const QString& record) {
  h.dialogs.fileAnswers << file;
  h.dialogs.inputAnswers << record;
  f->mnsyuusei->trigger();
}

}  // namespace

class TestForm2 : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void controls_data();
  void controls();
  void captionsFontsAndNames();
  void menus();
  void tabOrder();
  void openAndMove();
  void editedRecordIsWritten();
  void unchangedFileStaysByteForByte();
  void neverWrittenRecordsShowEmpty();
  void moveWithoutOpenedRecord();
  void backToMenuDropsEdits();
  void enlargedFigure();
  void enlargedMissingFigure();
  void loadAndSavePicture();
  void unreadablePicture();
  void fonts();
  void fontCancelAndScreensApart();
  void printerFont();
};

// Each row is one control's expected left, top, width and height in twips; controls() then runs
// once for each row.
void TestForm2::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twipsRect");
  const struct {
    const char* name;
    int l, t, w, h;
  } rows[] = {
      {"Text1", 360, 600, 975, 495},   {"Text2", 360, 1320, 7695, 3375}, {"Text3", 360, 5280, 3495, 615},
      {"Text6", 4800, 5280, 3495, 615}, {"Text4", 360, 6480, 14175, 1815}, {"Text5", 11640, 5400, 2655, 495},
      {"Image1", 8280, 240, 6255, 4695},
  };
  for (const auto& r : rows) QTest::newRow(r.name) << QString::fromLatin1(r.name) << QRect(r.l, r.t, r.w, r.h);
}

// checkTwipsGeometry finds the named child of the client area and compares its geometry with the
// twips rectangle.
void TestForm2::controls() {
  QFETCH(QString, name);
  QFETCH(QRect, twipsRect);
  Harness h;
  Form2* f = openModify(h);
  checkTwipsGeometry(f->client(), name, twipsRect);
}

void TestForm2::captionsFontsAndNames() {
  Harness h;
  Form2* f = openModify(h);
  QCOMPARE(f->windowTitle(), QStringLiteral("NEKA  Ver.10.0  問題修正画面"));
  // The client area, not the outer window, has the fixed size, so the frame and menu bar are not
  // counted.
  QCOMPARE(f->client()->size(), QSize(twips(14685), twips(8610)));
  // Each label's caption, position in twips and point size; the loop below also requires the same
  // family for all of them and that the caption is not cut off.
  const QList<std::tuple<QLabel*, QString, QPoint, double>> labels{
      {f->Label6, QStringLiteral("問題番号"), {360, 120}, 12},     {f->Label1, QStringLiteral("[解答]"), {360, 4800}, 18},
      {f->Label4, QStringLiteral("[別解答]"), {4800, 4800}, 18},   {f->Label2, QStringLiteral("[解説]"), {360, 6000}, 18},
      {f->Label3, QStringLiteral("図形ファイル名"), {9480, 5400}, 12},
  };
  for (const auto& [label, caption, at, size] : labels) {
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), QPoint(twips(at.x()), twips(at.y())));
    QCOMPARE(label->font().family(), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(label->font().pointSizeF(), size);
    // The whole caption fits its label.
    QVERIFY2(label->fontMetrics().horizontalAdvance(caption) <= label->width(), qPrintable(caption));
  }
  // The four editable text boxes share one bold 14.25-point family; Text1 and Text5, checked after
  // the loop, differ in family or size.
  for (QWidget* w : std::initializer_list<QWidget*>{f->Text2, f->Text3, f->Text6, f->Text4}) {
    QCOMPARE(w->font().family(), QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(w->font().pointSizeF(), 14.25);
    QVERIFY(w->font().bold());
  }
  QCOMPARE(f->Text1->font().family(), QStringLiteral("ＭＳ ゴシック"));
  QCOMPARE(f->Text1->font().pointSizeF(), 18.0);
  QCOMPARE(f->Text5->font().pointSizeF(), 9.0);
  // Each box's accessible name says which field it holds, since the boxes themselves have no
  // caption.
  const QList<QPair<QWidget*, QString>> names{
      {f->Text1, QStringLiteral("問題番号")}, {f->Text2, QStringLiteral("問題文")}, {f->Text3, QStringLiteral("解答")},
      {f->Text6, QStringLiteral("別解答")},   {f->Text4, QStringLiteral("解説")},   {f->Text5, QStringLiteral("図形ファイル名")},
  };
  for (const auto& [w, name] : names) QCOMPARE(w->accessibleName(), name);
}

void TestForm2::menus() {
  Harness h;
  Form2* f = openModify(h);
  QStringList bar;
  // The menu bar's order is checked as well as its captions.
  for (QAction* a : f->menuBar()->actions()) bar << a->text();
  QCOMPARE(bar, QStringList({"修正画面表示", "修正次へ（追加）", "修正前へ", "図形拡大", "終了", "図形読込", "フォント",
                             "ヘルプ（Ｈ）", "メニューに戻る"}));
  QStringList items;
  for (QAction* a : f->font->actions()) items << a->text();
  QCOMPARE(items, QStringList({"問題文のフォント", "解答のフォント", "別解答のフォント", "解説のフォント", "プリンタフォント"}));
  // Every action must also be findable by its object name, whatever its caption says.
  for (const char* name : {"mnsyuusei", "syuseinext", "syuseibefor", "kakudai", "kend", "zukeiread", "font", "monfont",
                           "kaifont", "betufont", "kaisetufont", "printerfont", "heipdsp", "retmenyu"})
    QVERIFY2(f->findChild<QAction*>(QString::fromLatin1(name)), name);
  // ヘルプ does nothing.
  f->heipdsp->trigger();
  QVERIFY(h.dialogs.asked.isEmpty());
  QVERIFY(f->isVisible());
}

void TestForm2::tabOrder() {
  Harness h;
  Form2* f = openModify(h);
  const QList<QWidget*> order{f->Text1, f->Text2, f->Text3, f->Text6, f->Text4, f->Text5};
  // Tab moves focus only in an active window, so the test waits for activation before the first
  // key.
  f->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f));
  order.first()->setFocus();
  // Each Tab from the focused widget must land on the next box: Text1, Text2, Text3, Text6, Text4,
  // Text5.
  for (int i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), order[i]);
  }
}

void TestForm2::openAndMove() {
  Harness h;
  Form2* f = openModify(h);
  const QString file = threeQuestions(h);
  openRecord(h, f, file, QStringLiteral("1"));
  // The shared model's currentRecord follows the record on screen.
  QCOMPARE(h.m.currentRecord, 1);
  // Text1 shows the number as read from the file, padded with blanks to the 10-byte field.
  QCOMPARE(f->Text1->text(), QStringLiteral("1").leftJustified(10));
  // The record's CRLF comes out as one line break in the plain-text box; trimmed() only drops the
  // field padding.
  QCOMPARE(f->Text2->toPlainText().trimmed(), QStringLiteral("第1問\n次の漢字の読みを書きなさい。"));
  QCOMPARE(f->Text3->text().trimmed(), QStringLiteral("こたえ1"));
  QCOMPARE(f->Text6->text().trimmed(), QStringLiteral("別1"));
  QCOMPARE(f->Text4->toPlainText().trimmed(), QStringLiteral("解説1\n二行目"));
  QCOMPARE(f->Text5->text().trimmed(), QStringLiteral("red.jpg"));
  // The figure name is resolved to a file in the same folder as the question file.
  QCOMPARE(f->Image1->fileName(), h.path(QStringLiteral("red.jpg")));

  f->syuseinext->trigger();
  QCOMPARE(h.m.currentRecord, 2);
  QCOMPARE(f->Text3->text().trimmed(), QStringLiteral("こたえ2"));
  // The missing figure empties the picture rather than leaving record 1's.
  QVERIFY(f->Image1->image().isNull());
  f->syuseinext->trigger();
  QCOMPARE(f->Image1->fileName(), h.path(QStringLiteral("blue.bmp")));
  // Reading a pixel back as exactly blue shows the picture really changed from record 1's red one.
  QCOMPARE(f->Image1->image().pixelColor(5, 5), QColor(Qt::blue));
  // Past the end: an empty record numbered 4.
  f->syuseinext->trigger();
  // A record made past the end shows its number with no padding, unlike the records read from the
  // file.
  QCOMPARE(f->Text1->text(), QStringLiteral("4"));
  QCOMPARE(f->Text2->toPlainText(), QString());
  QVERIFY(f->Image1->image().isNull());
  // Moving back from the new record 4 writes it out, so the file grows from three records to four.
  f->syuseibefor->trigger();
  QCOMPARE(h.m.currentRecord, 3);
  QCOMPARE(readFile(file).size(), 4 * 1250);  // the empty record 4 was written
  // Going past the end never quits the program.
  QCOMPARE(h.quitCalls, 0);
}

void TestForm2::editedRecordIsWritten() {
  Harness h;
  Form2* f = openModify(h);
  const QString file = threeQuestions(h);
  openRecord(h, f, file, QStringLiteral("2"));
  // Text2 gets typed text plus an appended line; the move back then stores all boxes into record 2
  // before record 1 is shown.
  f->Text2->clear();
  f->Text2->setFocus();
  typeInto(f->Text2, QStringLiteral("書き直した問題"));
  f->Text2->appendPlainText(QStringLiteral("二行目"));
  f->Text3->clear();
  typeInto(f->Text3, QStringLiteral("新答"));
  // A figure name of one blank is stored as clrt.jpg instead.
  f->Text5->setText(QStringLiteral(" "));
  f->syuseibefor->trigger();
  // Record 2 is the second 1250-byte block of the file.
  const MondaiRecord r = MondaiRecord::fromBytes(readFile(file).mid(1250, 1250));
  // The appended line is joined with CRLF and the whole text padded with blanks to 800 characters.
  QCOMPARE(r.mondaibun, QStringLiteral("書き直した問題\r\n二行目").leftJustified(800));
  QCOMPARE(r.kaitou, QStringLiteral("新答").leftJustified(50));
  QCOMPARE(r.zukeifile, QStringLiteral("clrt.jpg").leftJustified(40));
  // Text6 was not touched, so record 2's other answer is written back as it came from the file.
  QCOMPARE(r.betukaitou, QStringLiteral("別2").leftJustified(50));
  // syuseibefor from record 2 shows record 1.
  QCOMPARE(h.m.currentRecord, 1);
}

void TestForm2::unchangedFileStaysByteForByte() {
  // Texts made elsewhere: a lone LF, a lone CR, text up to the last byte.
  Harness h;
  Form2* f = openModify(h);
  QByteArray bytes = question(1, QStringLiteral("clrt.jpg")).toBytes();
  QByteArray odd = question(2, QStringLiteral("clrt.jpg")).toBytes();
  // Replaces record 2's 800 bytes at offset 10 with text mixing lone LF, lone CR and CRLF; any
  // change to these line breaks on the way back would change the bytes.
  odd.replace(10, 800, QByteArray("a\nb\rc\r\nd").leftJustified(800, ' '));
  // Fills the 300 bytes at offset 910 to the last byte with no trailing blanks, so any trimming or
  // repadding on write-back would show.
  odd.replace(910, 300, QByteArray(300, 'x'));
  bytes += odd + question(3, QStringLiteral("clrt.jpg")).toBytes();
  writeFile(h.path(QStringLiteral("odd.nek")), bytes);
  openRecord(h, f, h.path(QStringLiteral("odd.nek")), QStringLiteral("1"));
  // Two moves forward and two back pass over all three records, each move writing the record it
  // leaves, yet the file must still match byte for byte.
  f->syuseinext->trigger();
  f->syuseinext->trigger();
  f->syuseibefor->trigger();
  f->syuseibefor->trigger();
  QCOMPARE(readFile(h.path(QStringLiteral("odd.nek"))), bytes);
}

void TestForm2::neverWrittenRecordsShowEmpty() {
  Harness h;
  Form2* f = openModify(h);
  // Record 2 is 1250 zero bytes, like a record never written.
  QByteArray bytes = question(1, QStringLiteral("clrt.jpg")).toBytes() + QByteArray(1250, '\0') +
                     question(3, QStringLiteral("clrt.jpg")).toBytes();
  writeFile(h.path(QStringLiteral("hole.nek")), bytes);
  openRecord(h, f, h.path(QStringLiteral("hole.nek")), QStringLiteral("2"));
  // Every box comes up empty, showing neither zero bytes nor padding.
  for (QLineEdit* e : {f->Text1, f->Text3, f->Text6, f->Text5}) QCOMPARE(e->text(), QString());
  QCOMPARE(f->Text2->toPlainText(), QString());
  QCOMPARE(f->Text4->toPlainText(), QString());
  f->syuseinext->trigger();
  // Moving on from the empty record still shows record 3 from the file.
  QCOMPARE(f->Text1->text(), QStringLiteral("3").leftJustified(10));
}

void TestForm2::moveWithoutOpenedRecord() {
  Harness h;
  const QString file = threeQuestions(h);
  const QByteArray before = readFile(file);
  h.m.questionFilePath = file;  // chosen for a study run
  // Model values as if a record were chosen, while this screen itself has opened nothing through
  // mnsyuusei.
  h.m.currentRecord = 2;
  Form2* f = openModify(h);
  // Moves with no opened record write nothing, leave currentRecord as it was and show no record.
  f->syuseinext->trigger();
  f->syuseibefor->trigger();
  QCOMPARE(readFile(file), before);
  QCOMPARE(h.m.currentRecord, 2);
  QCOMPARE(f->Text2->toPlainText(), QString());
}

void TestForm2::backToMenuDropsEdits() {
  Harness h;
  Form2* f = openModify(h);
  const QString file = threeQuestions(h);
  const QByteArray before = readFile(file);
  openRecord(h, f, file, QStringLiteral("1"));
  // The changed answer is not stored, because retmenyu leaves without writing the current record.
  f->Text3->setText(QStringLiteral("changed"));
  // Form6 is opened first to check that leaving the screen hides it too.
  f->kakudai->trigger();
  Form6* w = h.screens->form6();
  QVERIFY(w && w->isVisible());
  f->retmenyu->trigger();
  settle();
  QCOMPARE(readFile(file), before);
  // After leaving, form2 is gone and form11 is shown.
  QVERIFY(!h.screens->form2());
  QVERIFY(!w->isVisible());
  QVERIFY(h.screens->form11() && h.screens->form11()->isVisible());
  // The model keeps the record and the file path, the path in native separators.
  QCOMPARE(h.m.currentRecord, 1);
  QCOMPARE(h.m.questionFilePath, QDir::toNativeSeparators(file));
}

void TestForm2::enlargedFigure() {
  Harness h;
  Form2* f = openModify(h);
  openRecord(h, f, threeQuestions(h), QStringLiteral("3"));
  f->kakudai->trigger();
  Form6* w = h.screens->form6();
  QVERIFY(w && w->isVisible() && w->isWindow());
  QCOMPARE(w->windowTitle(), QStringLiteral("画像保存"));
  QCOMPARE(w->client()->size(), QSize(twips(11805), twips(8145)));
  // neka::twipsRect gives the expected picture geometry from its twips values.
  QCOMPARE(w->Image1->geometry(), neka::twipsRect(240, 0, 11415, 7935));
  QCOMPARE(w->Image1->fileName(), h.path(QStringLiteral("blue.bmp")));
  const int screenWidth = w->screen()->geometry().width();
  // The window's right frame edge touches the right edge of the screen it is on.
  QCOMPARE(w->frameGeometry().right() + 1, screenWidth);
  // Twice: the same window once, at the edge.
  f->kakudai->trigger();
  // A second trigger reuses the same Form6 rather than making a new one.
  QCOMPARE(h.screens->form6(), w);
  QCOMPARE(w->frameGeometry().right() + 1, screenWidth);
  QStringList bar;
  for (QAction* a : w->menuBar()->actions()) bar << a->text();
  // The enlarged window's menu bar holds only 図形保存.
  QCOMPARE(bar, QStringList{QStringLiteral("図形保存")});
  // A move hides it.
  f->syuseibefor->trigger();
  QVERIFY(!w->isVisible());
}

void TestForm2::enlargedMissingFigure() {
  Harness h;
  Form2* f = openModify(h);
  const QString file = threeQuestions(h);
  openRecord(h, f, file, QStringLiteral("1"));
  f->kakudai->trigger();
  // Record 1's red figure fills the enlarged window first.
  QVERIFY(!h.screens->form6()->Image1->image().isNull());
  f->syuseinext->trigger();  // record 2: its figure is missing
  // Enlarging record 2 shows the window with an empty picture rather than record 1's.
  f->kakudai->trigger();
  QVERIFY(h.screens->form6()->isVisible());
  QVERIFY(h.screens->form6()->Image1->image().isNull());
}

void TestForm2::loadAndSavePicture() {
  Harness h;
  Form2* f = openModify(h);
  // The picture sits in a subfolder so the test can see the open dialog change the current folder.
  QDir(h.tmp.path()).mkdir(QStringLiteral("pics"));
  picture(h, QStringLiteral("pics/photo.jpg"), Qt::green, "JPEG");
  // Cancelled the first time: an empty window.
  f->zukeiread->trigger();
  Form6* w = h.screens->form6();
  QVERIFY(w && w->isVisible());
  QVERIFY(w->Image1->image().isNull());
  // The open dialog is asked with no flags and no starting text.
  QCOMPARE(h.dialogs.asked.last().kind, QStringLiteral("open"));
  QCOMPARE(h.dialogs.asked.last().flags, 0);
  QCOMPARE(h.dialogs.asked.last().text, QString());

  h.dialogs.fileAnswers << h.path(QStringLiteral("pics/photo.jpg"));
  f->zukeiread->trigger();
  // The window keeps the chosen file's name in native separators.
  QCOMPARE(w->Image1->fileName(), QDir::toNativeSeparators(h.path(QStringLiteral("pics/photo.jpg"))));
  // The dialog made that folder the current one.
  QCOMPARE(QDir::currentPath(), h.path(QStringLiteral("pics")));

  // 図形保存 cancelled writes nothing, not even over the picture's own file.
  const QByteArray jpeg = readFile(h.path(QStringLiteral("pics/photo.jpg")));
  // No answer is queued, so this save dialog is cancelled; its title shows the picture's current
  // file.
  w->gazousave->trigger();
  QCOMPARE(h.dialogs.asked.last().kind, QStringLiteral("save"));
  QCOMPARE(h.dialogs.asked.last().title, QDir::toNativeSeparators(h.path(QStringLiteral("pics/photo.jpg"))));
  QCOMPARE(readFile(h.path(QStringLiteral("pics/photo.jpg"))), jpeg);

  // Saved under a jpg name: a Windows bitmap.
  h.dialogs.fileAnswers << h.path(QStringLiteral("copy.jpg"));
  w->gazousave->trigger();
  const QByteArray saved = readFile(h.path(QStringLiteral("copy.jpg")));
  // Every BMP file starts with "BM", so the content is a bitmap even under the .jpg name.
  QVERIFY(saved.startsWith("BM"));
  QImage back;
  QVERIFY(back.loadFromData(saved, "BMP"));
  QCOMPARE(back.size(), QSize(64, 48));
  // The next dialog opens with that name.
  w->gazousave->trigger();
  QCOMPARE(h.dialogs.asked.last().title, QDir::toNativeSeparators(h.path(QStringLiteral("copy.jpg"))));
  QVERIFY(h.dialogs.messages().isEmpty());

  // A folder where the file should be: said, nothing lost.
  QDir(h.tmp.path()).mkdir(QStringLiteral("taken.bmp"));
  h.dialogs.fileAnswers << h.path(QStringLiteral("taken.bmp"));
  // Saving onto a folder fails and gives exactly one message.
  w->gazousave->trigger();
  QCOMPARE(h.dialogs.messages().size(), 1);
}

void TestForm2::unreadablePicture() {
  Harness h;
  Form2* f = openModify(h);
  picture(h, QStringLiteral("ok.bmp"), Qt::red, "BMP");
  writeFile(h.path(QStringLiteral("broken.jpg")), QByteArray("not a picture at all"));
  h.dialogs.fileAnswers << h.path(QStringLiteral("ok.bmp")) << h.path(QStringLiteral("broken.jpg"));
  f->zukeiread->trigger();
  Form6* w = h.screens->form6();
  // The first answer, ok.bmp, loads into the window.
  QVERIFY(!w->Image1->image().isNull());
  f->zukeiread->trigger();
  // A file that is not a picture empties the window and gives one message.
  QVERIFY(w->Image1->image().isNull());
  QCOMPARE(h.dialogs.messages().size(), 1);
  // Nothing to save: said, no file made.
  h.dialogs.fileAnswers << h.path(QStringLiteral("out.bmp"));
  w->gazousave->trigger();
  QVERIFY(!QFile::exists(h.path(QStringLiteral("out.bmp"))));
  // With no picture, 図形保存 adds a second message and makes no file.
  QCOMPARE(h.dialogs.messages().size(), 2);
}

void TestForm2::fonts() {
  Harness h;
  Form2* f = openModify(h);
  // One choice goes to all four boxes, its size raised by one after each so a box showing the
  // wrong size stands out.
  FontChoice c;
  c.name = QStringLiteral("ＭＳ ゴシック");
  c.size = 20;
  c.italic = true;
  c.strikeout = true;
  c.color = 0xFFFF0000;
  const QList<QPair<QAction*, QWidget*>> items{
      {f->monfont, f->Text2}, {f->kaifont, f->Text3}, {f->betufont, f->Text6}, {f->kaisetufont, f->Text4}};
  for (const auto& [item, field] : items) {
    h.dialogs.fontAnswers << c;
    item->trigger();
    QCOMPARE(h.dialogs.asked.last().kind, QStringLiteral("font"));
    QCOMPARE(h.dialogs.asked.last().flags, 259);
    QCOMPARE(field->font().family(), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(field->font().pointSizeF(), c.size);
    // The choice has no bold, so bold goes off even though the boxes started bold.
    QVERIFY(!field->font().bold() && field->font().italic() && field->font().strikeOut());
    // The chosen colour becomes the box's text colour, red here.
    QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::red));
    c.size += 1;
  }
  // Text1 has no item in the font menu and keeps its 18-point font.
  QCOMPARE(f->Text1->font().family(), QStringLiteral("ＭＳ ゴシック"));
  QCOMPARE(f->Text1->font().pointSizeF(), 18.0);
}

void TestForm2::fontCancelAndScreensApart() {
  Harness h;
  Form2* f = openModify(h);
  const QFont before = f->Text4->font();
  const QColor colour = f->Text4->palette().color(QPalette::Text);
  // No font answer is queued, so the dialog is cancelled.
  f->kaisetufont->trigger();  // Cancel
  QCOMPARE(f->Text4->font(), before);
  QCOMPARE(f->Text4->palette().color(QPalette::Text), colour);

  // The answer font of this screen does not reach the study screen's, nor the reverse.
  FontChoice c;
  c.name = QStringLiteral("IPAPGothic");
  c.size = 30;
  c.color = 0xFF0000FF;
  h.dialogs.fontAnswers << c;
  f->kaifont->trigger();
  // The study screen opens after this screen's answer font changed.
  h.screens->openStudy(1);
  Form14* study = h.screens->form14();
  QCOMPARE(study->Text3->font().family(), QStringLiteral("ＭＳ ゴシック"));
  QCOMPARE(study->Text3->font().pointSizeF(), 14.25);
  c.name = QStringLiteral("IPAMincho");
  c.size = 11;
  h.dialogs.fontAnswers << c;
  // Changing the study screen's answer font leaves this screen's Text3 at 30-point IPAPGothic.
  study->kaifont->trigger();
  QCOMPARE(f->Text3->font().family(), QStringLiteral("IPAPGothic"));
  QCOMPARE(f->Text3->font().pointSizeF(), 30.0);
}

void TestForm2::printerFont() {
  Harness h;
  Form2* f = openModify(h);
  const PrinterFont before = h.printer.font();
  // No font answer is queued: Cancel leaves the printer font as it was.
  f->printerfont->trigger();  // Cancel
  QCOMPARE(h.printer.font(), before);
  FontChoice c;
  c.name = QStringLiteral("ＭＳ ゴシック");
  c.size = 16;
  c.bold = true;
  c.underline = true;
  c.color = 0xFFFF0000;
  h.dialogs.fontAnswers << c;
  f->printerfont->trigger();
  QCOMPARE(h.printer.font().name, QStringLiteral("ＭＳ ゴシック"));
  QCOMPARE(h.printer.font().size, 16.0);
  QVERIFY(h.printer.font().bold && h.printer.font().underline);
  // The choice sets neither italic nor strikeout, so both stay off.
  QVERIFY(!h.printer.font().italic && !h.printer.font().strikeout);
  // The screen's own fields keep theirs; the choice outlives the screen.
  QCOMPARE(f->Text2->font().family(), QStringLiteral("ＭＳ 明朝"));
  // The printer font is held by h.printer, so it is still there after retmenyu closes the screen.
  f->retmenyu->trigger();
  settle();
  QCOMPARE(h.printer.font().name, QStringLiteral("ＭＳ ゴシック"));
}

QTEST_MAIN(TestForm2)
#include "test_form2.moc"
