#pragma once
// Question modification screen.  Loaded hidden at start-up; 修正追加 shows it.

#include "screens/form.h"

namespace neka {

class Form2 : public Form {
  Q_OBJECT
 public:
  explicit Form2(Screens& screens);
  QLabel *Label6, *Label1, *Label4, *Label2, *Label3, *Image1;
  QLineEdit *Text1, *Text3, *Text6, *Text5;
  QPlainTextEdit *Text2, *Text4;
  QAction *mnsyuusei, *syuseinext, *syuseibefor, *kakudai, *kend, *zukeiread, *heipdsp, *retmenyu;
  QMenu* font;
  QAction *monfont, *kaifont, *betufont, *kaisetufont, *printerfont;

 public Q_SLOTS:
  void kend_Click();
  void retmenyu_Click();
};

}  // namespace neka
