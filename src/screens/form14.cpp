#include "screens/form14.h"

namespace neka {

Form14::Form14(Screens& screens)
    : Form(screens, QStringLiteral("Form14"), QStringLiteral("NEKA　Ver.10.0　学習画面"), 15000, 8820) {}

}  // namespace neka
