#pragma once
// Question modification screen.  Loaded hidden at start-up; 修正追加 shows it.
// The work on the question file lives in RecordEditor; this form holds the
// controls, the menus, the font dialog and the figure windows.

#include <memory>

#include "authoring/authoringview.h"
#include "authoring/recordeditor.h"
#include "screens/form.h"

namespace neka {

class CommonDialog;
class Form6;
class PictureBox;

class Form2 : public Form, public RecordEditorView {
  Q_OBJECT
 public:
  explicit Form2(Screens& screens);
  ~Form2() override;

  QLabel *Label6, *Label1, *Label4, *Label2, *Label3;
  QLineEdit *Text1, *Text3, *Text6, *Text5;
  QPlainTextEdit *Text2, *Text4;
  PictureBox* Image1;
  CommonDialog* CommonDialog2;
  QAction *mnsyuusei, *syuseinext, *syuseibefor, *kakudai, *kend, *zukeiread, *heipdsp, *retmenyu;
  QMenu* font;
  QAction *monfont, *kaifont, *betufont, *kaisetufont, *printerfont;

  RecordEditor& editor() { return editor_; }

  // RecordEditorView
  MondaiRecord boxes() const override;
  void setBoxes(const MondaiRecord& r) override;
  bool loadFigure(const QString& path) override;
  void clearFigure() override;
  void hideFigureWindow() override;
  void showScreen() override;

 public Q_SLOTS:
  void Form_Load();
  void mnsyuusei_Click();
  void syuseinext_Click();
  void syuseibefor_Click();
  void kakudai_Click();
  void kend_Click();
  void zukeiread_Click();
  void monfont_Click();
  void kaifont_Click();
  void betufont_Click();
  void kaisetufont_Click();
  void printerfont_Click();
  void retmenyu_Click();

 private:
  RecordEditor editor_;
  std::unique_ptr<CommonDialog> dialog2_;
  // The texts last put into the several-line boxes, as read, and what the
  // boxes showed of them: a box left as it was shown gives the text back
  // unchanged, byte for byte.
  QString shownText2_, shownText4_, shownBox2_, shownBox4_;
};

// Shared by the authoring screens: the several-line boxes show CR LF as a
// line break, and a field of a record never written (NUL characters) as empty.
QString boxText(const QString& field);
QString lineBreaksForBox(const QString& field);
QString fieldFromBox(const QString& boxText);
// 図形読込: shows the figure window and loads a picture chosen in its open
// dialog.
void zukeiread(Screens& screens);

}  // namespace neka
