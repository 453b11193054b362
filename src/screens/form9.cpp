#include "screens/form9.h"

namespace neka {

Form9::Form9(Screens& screens) : Form(screens, QStringLiteral("Form9"), QStringLiteral("成績"), 6600, 4800) {}

}  // namespace neka
