#include "screens/form8.h"

#include <QPushButton>

namespace neka {

Form8::Form8(Screens& screens)
    : Form(screens, QStringLiteral("Form8"), QStringLiteral("空白レコード削除"), 6600, 4800) {
  Command1 = addButton("Command1", QStringLiteral("空白レコード削除実行"), 3600, 4080, 2775, 495);
}

}  // namespace neka
