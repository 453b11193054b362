#pragma once
// The splash: the title picture for three seconds, then the main menu.

#include "screens/form.h"

class QTimer;

namespace neka {

class Form4 : public Form {
  Q_OBJECT
 public:
  explicit Form4(Screens& screens);
  QLabel* Image1;
  QTimer* Timer1;

 public Q_SLOTS:
  void Form_Load();
  void Timer1_Timer();
};

}  // namespace neka
