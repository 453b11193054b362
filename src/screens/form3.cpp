#include "screens/form3.h"

namespace neka {

Form3::Form3(Screens& screens)
    : Form(screens, QStringLiteral("Form3"), QStringLiteral("NEKA　Ver.10.0　成績結果表示"), 9000, 4800) {}

}  // namespace neka
