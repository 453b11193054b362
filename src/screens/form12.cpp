/*
 * Builds the new-question entry screen and acts as the view that its QuestionEntry reads and
 * fills. The constructor lays out boxes for the question number, question text, answer, second
 * answer, figure name and explanation. It then wires the four menu-bar items and ends with
 * Form_Load, which hands over to the entry object. boxes and setBoxes convert between the text
 * boxes and a MondaiRecord. Leaving, by menu or by the frame's close box, always goes through
 * mnret_Click, so the entry object is asked first.
 */
#include "screens/form12.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "screens/form2.h"
#include "screens/accessible.h"
#include "screens/form6.h"
#include "screens/picturebox.h"

namespace neka {

Form12::Form12(Screens& screens)
    : Form(screens, QStringLiteral("Form12"), QStringLiteral("NEKA Ver10.0 新規問題作成"), 14505, 8325),
      entry_(screens.module(), *screens.services().dialogs, *this) {
  Label6 = addLabel("Label6", QStringLiteral("問題番号"), 240, 120, 1455, 255);
  Label6->setFont(msGothic(12));
  Text1 = addLineEdit("Text1", 240, 360, 975, 495);
  Text1->setFont(msGothic(18));
  Text2 = addTextArea("Text2", 240, 1080, 7695, 3375);
  Text2->setFont(msMincho(14.25, true));
  Label1 = addLabel("Label1", QStringLiteral("[解答]"), 240, 4560, 1455, 495);
  Label1->setFont(msGothic(18));
  Text3 = addLineEdit("Text3", 240, 5040, 3495, 615);
  Text3->setFont(msMincho(14.25, true));
  Label4 = addLabel("Label4", QStringLiteral("[別解答]"), 4440, 4560, 1935, 495);
  Label4->setFont(msGothic(18));
  Text6 = addLineEdit("Text6", 4440, 5040, 3495, 615);
  Text6->setFont(msMincho(14.25, true));
  Label3 = addLabel("Label3", QStringLiteral("図形ファイル名"), 9120, 5280, 2055, 375);
  Label3->setFont(msGothic(12));
  Text5 = addLineEdit("Text5", 11280, 5160, 2655, 495);
  Text5->setFont(msGothic(9));
  Label2 = addLabel("Label2", QStringLiteral("[解説]"), 240, 5760, 1455, 495);
  Label2->setFont(msGothic(18));
  Text4 = addTextArea("Text4", 240, 6240, 14175, 1815);
  Text4->setFont(msMincho(14.25, true));
  // The picture area: no command of this screen fills it.
  Image1 = addPictureBox("Image1", 8040, 120, 6255, 4695);
  // The frame is drawn even though the picture area stays empty on this screen.
  Image1->setFramed(true);

  nameQuestionBoxes(*this);

  // Tab order: Text6, Text5, Text1, Text2, Text3, Text4.
  setTabOrder(Text6, Text5);
  setTabOrder(Text5, Text1);
  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Text3);
  setTabOrder(Text3, Text4);

  mnnext = addMenuAction("mnnext", QStringLiteral("次へ(&N)"));
  mnsyuryou = addMenuAction("mnsyuryou", QStringLiteral("問題保存終了(&E)"));
  zukeiread = addMenuAction("zukeiread", QStringLiteral("図形読込"));
  mnret = addMenuAction("mnret", QStringLiteral("メニューへ戻る"));
  connect(mnnext, &QAction::triggered, this, &Form12::mnnext_Click);
  connect(mnsyuryou, &QAction::triggered, this, &Form12::mnsyuryou_Click);
  connect(zukeiread, &QAction::triggered, this, &Form12::zukeiread_Click);
  connect(mnret, &QAction::triggered, this, &Form12::mnret_Click);
  // Called last, once every box and menu exists, because the entry object works through the boxes.
  Form_Load();
}

void Form12::Form_Load() { entry_.formLoad(); }

void Form12::mnnext_Click() { entry_.mondaientry(); }

void Form12::mnsyuryou_Click() { entry_.mnsyuryou(screens().questionDialog()); }

void Form12::zukeiread_Click() { neka::zukeiread(screens()); }

void Form12::mnret_Click() {
  // Asked while the screen is still on view: a cancelled question or save
  // keeps it, with everything typed.
  if (!entry_.confirmLeave(screens().questionDialog())) return;
  // Set before unloading, so the close that the unload may cause passes through closeEvent without
  // asking the question again.
  leaving_ = true;
  // Any Form6 window is hidden together with this screen.
  if (Form6* f = screens().form6()) f->hide();
  screens().unloadForm12();
  screens().showMenu();
}

void Form12::closeEvent(QCloseEvent* e) {
  // While the program is ending, or after mnret_Click has confirmed, the close goes ahead
  // normally.
  if (screens().ending() || leaving_) {
    Form::closeEvent(e);
    return;
  }
  // The frame's close box: the same as メニューへ戻る.
  e->ignore();
  mnret_Click();
}

MondaiRecord Form12::boxes() const {
  MondaiRecord r;
  r.mondaibango = Text1->text();
  // Only the two multi-line boxes pass through fieldFromBox here, and through lineBreaksForBox in
  // setBoxes; the four one-line boxes are copied unchanged.
  r.mondaibun = fieldFromBox(Text2->toPlainText());
  r.kaitou = Text3->text();
  r.betukaitou = Text6->text();
  r.kaisetu = fieldFromBox(Text4->toPlainText());
  r.zukeifile = Text5->text();
  return r;
}

// Text6 holds the second answer and Text5 the figure name, following the layout rather than the
// numbering of the boxes.
void Form12::setBoxes(const MondaiRecord& r) {
  Text1->setText(r.mondaibango);
  Text2->setPlainText(lineBreaksForBox(r.mondaibun));
  Text3->setText(r.kaitou);
  Text6->setText(r.betukaitou);
  Text4->setPlainText(lineBreaksForBox(r.kaisetu));
  Text5->setText(r.zukeifile);
}

void Form12::focusQuestion() { Text2->setFocus(); }

void Form12::setModifyCaption(const QString& path) { screens().loadForm2()->setWindowTitle(path); }

}  // namespace neka
