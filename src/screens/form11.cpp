/*
 * Builds the main menu screen: a title and eight buttons of equal size stacked in one column. Each
 * button is wired to a Screens call that opens another screen or ends the program. The buttons are
 * made from one table in display order. Each table entry also names the member pointer to fill.
 * The tab order is set afterwards in a different sequence, and focus starts on Command2.
 */
#include "screens/form11.h"

#include <QLabel>
#include <QPushButton>

#include "screens/accessible.h"

namespace neka {

Form11::Form11(Screens& screens)
    : Form(screens, QStringLiteral("Form11"), QStringLiteral("NEKA  Ver. 10.0 メニュー"), 6000, 8040) {
  Label1 = addLabel("Label1", QStringLiteral("ＮＥＫＡメニュー"), 600, 240, 4800, 600);
  Label1->setFont(msGothic(20, true));
  Label1->setAlignment(Qt::AlignCenter);

  // Top to bottom; every button the same size.
  struct B {
    QPushButton** slot;
    const char* name;
    const char* caption;
  };
  // Each entry's slot points at the member that receives the button; the connect calls below
  // therefore come after the loop, once every member is set.
  const B buttons[] = {
      {&Command8, "Command8", "ＮＥＫＡ学習（実行）"}, {&Command6, "Command6", "ＮＥＫＡ学習(順次実行)"},
      {&Command2, "Command2", "新　規　作　成"},       {&Command3, "Command3", "修　正　追　加"},
      {&Command4, "Command4", "印　　　　　刷"},       {&Command5, "Command5", "成　　　　　績"},
      {&Command1, "Command1", "終　　　　　 了"},      {&Command7, "Command7", "空白レコー ド削除"},
  };
  // Buttons start at 1080 twips and step down by 840, which is 105 more than their 735 height. The
  // eighth starts at 1080 + 7 × 840 = 6960 and ends at 7695, inside the 8040-twip client.
  int top = 1080;
  for (const B& b : buttons) {
    *b.slot = addButton(b.name, QString::fromUtf8(b.caption), 1080, top, 3840, 735);
    (*b.slot)->setFont(msGothic(14, true));
    // Read without the blanks that space the caption out.
    nameControl(*b.slot, accessibleText((*b.slot)->text()));
    top += 840;
  }
  connect(Command8, &QPushButton::clicked, this, &Form11::Command8_Click);
  connect(Command6, &QPushButton::clicked, this, &Form11::Command6_Click);
  connect(Command2, &QPushButton::clicked, this, &Form11::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Form11::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &Form11::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &Form11::Command5_Click);
  connect(Command1, &QPushButton::clicked, this, &Form11::Command1_Click);
  connect(Command7, &QPushButton::clicked, this, &Form11::Command7_Click);

  // Tab order starts at 新規作成, which has the focus when the menu opens.
  QWidget::setTabOrder(Command2, Command3);
  // The chain runs Command2, 3, 4, 5, 6, 1, 8, 7, which differs from the order of the buttons on
  // screen.
  QWidget::setTabOrder(Command3, Command4);
  QWidget::setTabOrder(Command4, Command5);
  QWidget::setTabOrder(Command5, Command6);
  QWidget::setTabOrder(Command6, Command1);
  QWidget::setTabOrder(Command1, Command8);
  QWidget::setTabOrder(Command8, Command7);
  Command2->setFocus();
}

// Command8 and Command6 open the same study screen, with argument 1 and 2 respectively.
void Form11::Command8_Click() { screens().openStudy(1); }
void Form11::Command6_Click() { screens().openStudy(2); }
void Form11::Command2_Click() { screens().openNewEntry(); }
void Form11::Command3_Click() { screens().openModify(); }
void Form11::Command4_Click() { screens().openPrint(); }
void Form11::Command5_Click() { screens().openGrades(); }
void Form11::Command1_Click() { screens().endProgram(); }
void Form11::Command7_Click() { screens().openBlankDelete(); }

}  // namespace neka
