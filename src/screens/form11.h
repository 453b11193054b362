#pragma once
// The main menu: eight buttons in one column.

#include "screens/form.h"

namespace neka {

class Form11 : public Form {
  Q_OBJECT
 public:
  explicit Form11(Screens& screens);
  QLabel* Label1;
  QPushButton *Command8, *Command6, *Command2, *Command3, *Command4, *Command5, *Command1, *Command7;

 public Q_SLOTS:
  void Command8_Click();
  void Command6_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command1_Click();
  void Command7_Click();
};

}  // namespace neka
