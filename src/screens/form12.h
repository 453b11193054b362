#pragma once
// New question entry.

#include "screens/form.h"

namespace neka {

class Form12 : public Form {
  Q_OBJECT
 public:
  explicit Form12(Screens& screens);
  QLabel *Label6, *Label1, *Label4, *Label3, *Label2, *Image1;
  QLineEdit *Text1, *Text3, *Text6, *Text5;
  QPlainTextEdit *Text2, *Text4;
  QAction *mnnext, *mnsyuryou, *zukeiread, *mnret;

 public Q_SLOTS:
  void Form_Load();
  void mnret_Click();
};

}  // namespace neka
