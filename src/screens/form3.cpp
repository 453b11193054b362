/*
 * Builds the result list screen: a list box filling most of the window and an 終了 button that ends
 * the program.
 */
#include "screens/form3.h"

#include <QListWidget>
#include <QPushButton>

#include "screens/accessible.h"

namespace neka {

Form3::Form3(Screens& screens)
    : Form(screens, QStringLiteral("Form3"), QStringLiteral("NEKA　Ver.10.0　成績結果表示"), 11400, 5400) {
  // The list is created directly on the client area, not through an add helper, and is then placed
  // and named.
  List1 = new QListWidget(client());
  List1->setObjectName(QStringLiteral("List1"));
  List1->setFont(msGothic(18));
  placeTwips(List1, 120, 120, 11160, 4440);
  nameControl(List1, QStringLiteral("成績結果"));
  Command2 = addButton("Command2", QStringLiteral("終了"), 9840, 4740, 1440, 495);
  connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
}

void Form3::Command2_Click() { screens().endProgram(); }

}  // namespace neka
