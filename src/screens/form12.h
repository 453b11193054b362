#pragma once
// New question entry.  Storing, saving and the save question live in
// QuestionEntry; this form holds the controls and the menus.

#include "authoring/authoringview.h"
#include "authoring/questionentry.h"
#include "screens/form.h"

namespace neka {

class PictureBox;

class Form12 : public Form, public EntryView {
  Q_OBJECT
 public:
  explicit Form12(Screens& screens);
  QLabel *Label6, *Label1, *Label4, *Label3, *Label2;
  QLineEdit *Text1, *Text3, *Text6, *Text5;
  QPlainTextEdit *Text2, *Text4;
  PictureBox* Image1;
  QAction *mnnext, *mnsyuryou, *zukeiread, *mnret;

  QuestionEntry& entry() { return entry_; }

  // EntryView
  MondaiRecord boxes() const override;
  void setBoxes(const MondaiRecord& r) override;
  void focusQuestion() override;
  void setModifyCaption(const QString& path) override;

 public Q_SLOTS:
  void Form_Load();
  void mnnext_Click();
  void mnsyuryou_Click();
  void zukeiread_Click();
  void mnret_Click();

 protected:
  // Closing through the window frame is leaving through メニューへ戻る.
  void closeEvent(QCloseEvent* e) override;

 private:
  QuestionEntry entry_;
  bool leaving_ = false;
};

}  // namespace neka
