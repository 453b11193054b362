#include "screens/form1.h"

#include <QLabel>
#include <QListWidget>

#include "screens/accessible.h"

namespace neka {

Form1::Form1(Screens& screens) : Form(screens, QStringLiteral("Form1"), QStringLiteral("成績一覧"), 11400, 6600) {
  Label1 = addLabel("Label1", QStringLiteral("成績結果一覧"), 240, 120, 3000, 375);
  Label1->setFont(msGothic(12));
  List1 = new QListWidget(client());
  List1->setObjectName(QStringLiteral("List1"));
  // The lines line up their columns by character widths: a fixed-pitch
  // Mincho, where a full-width character is two half-width ones.
  QFont f = msMincho(9);
  f.setFixedPitch(true);
  f.setStyleHint(QFont::TypeWriter);
  List1->setFont(f);
  List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  placeTwips(List1, 240, 600, 10920, 5760);
  nameFromLabel(Label1, List1);
}

void Form1::addLines(const QStringList& lines) {
  for (QString line : lines) List1->addItem(line.replace(QChar(0), QLatin1Char(' ')));
}

}  // namespace neka
