/*
 * Shows the title picture stretched over a fixed-size window and hands over to Screens when a
 * single-shot timer fires.
 */
#include "screens/form4.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace neka {

Form4::Form4(Screens& screens)
    : Form(screens, QStringLiteral("Form4"), QStringLiteral("NEKA"), 9000, 5400) {
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  Image1 = addLabel("Image1", QString(), 0, 0, 9000, 5400);
  Image1->setPixmap(QPixmap(QStringLiteral(":/neka/title.png")));
  Image1->setScaledContents(true);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(2000);  // the form's own value; loading always sets 3000
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &Form4::Timer1_Timer);
  Form_Load();
}

void Form4::Form_Load() {
  // Restarting at 3000 ms makes the splash last three seconds from loading. Because the timer is
  // single-shot, splashDone runs once per start.
  Timer1->setInterval(3000);
  Timer1->start();
}

void Form4::Timer1_Timer() { screens().splashDone(); }

}  // namespace neka
