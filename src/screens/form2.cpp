/*
 * Runs the question modification screen and the conversions the authoring screens share. The
 * constructor lays out the boxes, menus and tab order, and wires each menu to a slot. Each slot
 * passes the work to RecordEditor, to Screens, or to the figure window Form6 that Screens loads.
 * RecordEditor reads and writes the form through boxes and setBoxes. These convert between file
 * fields, which hold CR LF breaks and possibly NUL characters, and what the boxes show. The shown
 * texts are remembered, so a several-line box left untouched returns its field byte for byte.
 */
#include "screens/form2.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

#include "platform/commondialog.h"
#include "screens/fontmenu.h"
#include "screens/accessible.h"
#include "screens/form6.h"
#include "screens/picturebox.h"

namespace neka {

// Example: "A1" followed by NULs gives "A1", and a field that begins with a NUL gives an empty
// text.
QString boxText(const QString& field) {
  QString s = field;
  // A text box shows text up to the first NUL character.
  const qsizetype nul = s.indexOf(QChar(0));
  if (nul >= 0) s.truncate(nul);
  return s;
}

// CR LF is replaced first, so each pair becomes one break, and any lone CR left after that becomes
// a break too: "a\r\nb\rc" gives "a\nb\nc".
QString lineBreaksForBox(const QString& field) {
  QString s = field;
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QString fieldFromBox(const QString& text) {
  // The box gives plain line breaks; the file holds CR LF.
  QString s = text;
  // Every kind of break is turned into LF before each LF becomes CR LF, so an existing CR LF is
  // not doubled: "a\r\nb\nc" gives "a\r\nb\r\nc".
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return s;
}

// Shows Form6 as a free window and runs its open dialog. The name the dialog ends up holding is
// loaded whether or not the user cancelled.
void zukeiread(Screens& screens) {
  Form6* f = screens.loadForm6();
  // This undoes the owner that 図形拡大 (kakudai_Click) may have set earlier.
  if (QWindow* w = f->windowHandle()) w->setTransientParent(nullptr);  // no owner
  f->show();
  f->raise();
  // No filter, no options, and Cancel is no error: the dialog then still
  // holds its last name (empty the first time, which empties the window).
  CommonDialog& d = *f->CommonDialog1;
  d.cancelError = false;
  d.flags = 0;
  d.filter.clear();
  d.showOpen();
  // The error appears only when a non-empty name fails to load. An empty name just empties the
  // window through showPicture.
  if (!f->showPicture(d.fileName) && !d.fileName.isEmpty())
    screens.services().dialogs->messageBox(
        QStringLiteral("「%1」は画像として読み込めませんでした。\nBMPまたはJPEGの画像ファイルを選んでください。").arg(d.fileName),
        f->windowTitle());
}

Form2::Form2(Screens& screens)
    : Form(screens, QStringLiteral("Form2"), QStringLiteral("NEKA  Ver.10.0  問題修正画面"), 14685, 8610),
      editor_(screens.module(), *screens.services().dialogs, *this),
      dialog2_(std::make_unique<CommonDialog>(*screens.services().dialogs)) {
  // CommonDialog2 is a plain view of dialog2_, which owns the dialog. All five font items share
  // it.
  CommonDialog2 = dialog2_.get();

  Label6 = addLabel("Label6", QStringLiteral("問題番号"), 360, 120, 1455, 375);
  Label6->setFont(msGothic(12));
  Text1 = addLineEdit("Text1", 360, 600, 975, 495);
  Text1->setFont(msGothic(18));
  Text2 = addTextArea("Text2", 360, 1320, 7695, 3375);
  Text2->setFont(msMincho(14.25, true));
  Label1 = addLabel("Label1", QStringLiteral("[解答]"), 360, 4800, 1455, 495);
  Label1->setFont(msGothic(18));
  Text3 = addLineEdit("Text3", 360, 5280, 3495, 615);
  Text3->setFont(msMincho(14.25, true));
  Label4 = addLabel("Label4", QStringLiteral("[別解答]"), 4800, 4800, 1935, 495);
  Label4->setFont(msGothic(18));
  Text6 = addLineEdit("Text6", 4800, 5280, 3495, 615);
  Text6->setFont(msMincho(14.25, true));
  Label2 = addLabel("Label2", QStringLiteral("[解説]"), 360, 6000, 1455, 495);
  Label2->setFont(msGothic(18));
  Text4 = addTextArea("Text4", 360, 6480, 14175, 1815);
  Text4->setFont(msMincho(14.25, true));
  Label3 = addLabel("Label3", QStringLiteral("図形ファイル名"), 9480, 5400, 2055, 375);
  Label3->setFont(msGothic(12));
  Text5 = addLineEdit("Text5", 11640, 5400, 2655, 495);
  Text5->setFont(msGothic(9));
  Image1 = addPictureBox("Image1", 8280, 240, 6255, 4695);
  Image1->setFramed(true);

  nameQuestionBoxes(*this);

  // Tab moves through number, question, answer, alternative answer, explanation and figure name,
  // in that order.
  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Text3);
  setTabOrder(Text3, Text6);
  setTabOrder(Text6, Text4);
  setTabOrder(Text4, Text5);

  mnsyuusei = addMenuAction("mnsyuusei", QStringLiteral("修正画面表示"));
  syuseinext = addMenuAction("syuseinext", QStringLiteral("修正次へ（追加）"));
  syuseibefor = addMenuAction("syuseibefor", QStringLiteral("修正前へ"));
  kakudai = addMenuAction("kakudai", QStringLiteral("図形拡大"));
  kend = addMenuAction("kend", QStringLiteral("終了"));
  zukeiread = addMenuAction("zukeiread", QStringLiteral("図形読込"));
  font = addMenu("font", QStringLiteral("フォント"));
  monfont = addAction(font, "monfont", QStringLiteral("問題文のフォント"));
  kaifont = addAction(font, "kaifont", QStringLiteral("解答のフォント"));
  betufont = addAction(font, "betufont", QStringLiteral("別解答のフォント"));
  kaisetufont = addAction(font, "kaisetufont", QStringLiteral("解説のフォント"));
  printerfont = addAction(font, "printerfont", QStringLiteral("プリンタフォント"));
  heipdsp = addMenuAction("heipdsp", QStringLiteral("ヘルプ（Ｈ）"));
  retmenyu = addMenuAction("retmenyu", QStringLiteral("メニューに戻る"));

  connect(mnsyuusei, &QAction::triggered, this, &Form2::mnsyuusei_Click);
  connect(syuseinext, &QAction::triggered, this, &Form2::syuseinext_Click);
  connect(syuseibefor, &QAction::triggered, this, &Form2::syuseibefor_Click);
  connect(kakudai, &QAction::triggered, this, &Form2::kakudai_Click);
  connect(kend, &QAction::triggered, this, &Form2::kend_Click);
  connect(zukeiread, &QAction::triggered, this, &Form2::zukeiread_Click);
  connect(monfont, &QAction::triggered, this, &Form2::monfont_Click);
  connect(kaifont, &QAction::triggered, this, &Form2::kaifont_Click);
  connect(betufont, &QAction::triggered, this, &Form2::betufont_Click);
  connect(kaisetufont, &QAction::triggered, this, &Form2::kaisetufont_Click);
  connect(printerfont, &QAction::triggered, this, &Form2::printerfont_Click);
  connect(retmenyu, &QAction::triggered, this, &Form2::retmenyu_Click);
  Form_Load();
}

Form2::~Form2() = default;

void Form2::Form_Load() {}

// RecordEditor does the opening; this form only supplies the question dialog that Screens holds.
void Form2::mnsyuusei_Click() { editor_.mondaiopendialog(screens().questionDialog()); }
void Form2::syuseinext_Click() { editor_.syuseinext(); }
void Form2::syuseibefor_Click() { editor_.syuseibefor(); }

// Unlike 図形読込, this makes the figure window owned by this screen and moves it to the right edge of
// the screen, keeping its vertical position. It then shows the current record's figure.
void Form2::kakudai_Click() {
  Form6* f = screens().loadForm6();
  // Owned by this screen: it stays in front of it.
  f->winId();
  if (QWindow* w = f->windowHandle()) w->setTransientParent(window()->windowHandle());
  f->show();
  f->raise();
  // Falls back to the primary screen when this window has none. The left edge becomes the screen
  // width minus the frame width: a 1920-wide screen and an 800-wide frame give x = 1120.
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (s) f->move(s->geometry().width() - f->frameGeometry().width(), f->pos().y());
  // A figure that cannot be read leaves the window empty.
  const int row = m().currentRecord;
  f->showPicture(editor_.figurePathOf(row));
}

void Form2::kend_Click() { screens().endProgram(); }

void Form2::zukeiread_Click() { neka::zukeiread(screens()); }

void Form2::monfont_Click() { chooseFieldFont(*CommonDialog2, Text2); }
void Form2::kaifont_Click() { chooseFieldFont(*CommonDialog2, Text3); }
void Form2::betufont_Click() { chooseFieldFont(*CommonDialog2, Text6); }
void Form2::kaisetufont_Click() { chooseFieldFont(*CommonDialog2, Text4); }
// Without a printer this item does nothing.
void Form2::printerfont_Click() {
  if (sv().printer) choosePrinterFont(*CommonDialog2, *sv().printer);
}

void Form2::retmenyu_Click() {
  // form6() is checked because the figure window may never have been loaded.
  if (Form6* f = screens().form6()) f->hide();
  screens().unloadForm2();
  screens().showMenu();
}

// An unchanged several-line box gives back the stored field. For example, "a\rb" is shown as
// "a\nb" and returned as "a\rb"; once edited, the box goes through fieldFromBox and yields
// "a\r\nb". Single-line boxes are taken as they are.
MondaiRecord Form2::boxes() const {
  MondaiRecord r;
  r.mondaibango = Text1->text();
  const QString t2 = Text2->toPlainText(), t4 = Text4->toPlainText();
  r.mondaibun = t2 == shownBox2_ ? shownText2_ : fieldFromBox(t2);
  r.kaitou = Text3->text();
  r.betukaitou = Text6->text();
  r.kaisetu = t4 == shownBox4_ ? shownText4_ : fieldFromBox(t4);
  r.zukeifile = Text5->text();
  return r;
}

void Form2::setBoxes(const MondaiRecord& r) {
  Text1->setText(boxText(r.mondaibango));
  // The cut texts and what the boxes report after setPlainText are both kept. boxes() then
  // compares against the box's own text rather than the converted one.
  shownText2_ = boxText(r.mondaibun);
  shownText4_ = boxText(r.kaisetu);
  Text2->setPlainText(lineBreaksForBox(shownText2_));
  Text4->setPlainText(lineBreaksForBox(shownText4_));
  shownBox2_ = Text2->toPlainText();
  shownBox4_ = Text4->toPlainText();
  Text3->setText(boxText(r.kaitou));
  Text6->setText(boxText(r.betukaitou));
  Text5->setText(boxText(r.zukeifile));
  // Putting each cursor at the start brings the beginning of a long text into view.
  for (QLineEdit* e : {Text1, Text3, Text6, Text5}) e->setCursorPosition(0);
}

bool Form2::loadFigure(const QString& path) { return Image1->load(path); }
void Form2::clearFigure() { Image1->clear(); }
void Form2::hideFigureWindow() {
  if (Form6* f = screens().form6()) f->hide();
}
void Form2::showScreen() {
  // Does nothing while the program is ending, so the screen is not shown again during shutdown.
  if (!screens().ending()) showCentred();
}

}  // namespace neka
