#pragma once
// Result list of a drill: the study screen's 結果画面表示 adds four lines a
// use.  The list is never cleared; a closed Form3 is loaded empty next time.

#include "screens/form.h"

class QListWidget;

namespace neka {

class Form3 : public Form {
  Q_OBJECT
 public:
  explicit Form3(Screens& screens);
  QListWidget* List1;
  QPushButton* Command2;

 public Q_SLOTS:
  void Command2_Click();  // 終了: ends the whole program at once
};

}  // namespace neka
