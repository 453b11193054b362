#include "screens/form1.h"

namespace neka {

Form1::Form1(Screens& screens) : Form(screens, QStringLiteral("Form1"), QStringLiteral("成績一覧"), 9000, 6000) {}

}  // namespace neka
