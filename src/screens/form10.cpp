#include "screens/form10.h"

#include <QAction>

namespace neka {

Form10::Form10(Screens& screens) : Form(screens, QStringLiteral("Form10"), QStringLiteral("印刷"), 6600, 4800) {
  printset = addMenuAction("printset", QStringLiteral("プリンタ設定"));
  moninsatu = addMenuAction("moninsatu", QStringLiteral("問題印刷"));
  fileprint = addMenuAction("fileprint", QStringLiteral("問題解答印刷"));
}

}  // namespace neka
