#include "screens/form2.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace neka {

Form2::Form2(Screens& screens)
    : Form(screens, QStringLiteral("Form2"), QStringLiteral("NEKA  Ver.10.0  問題修正画面"), 14685, 8610) {
  Label6 = addLabel("Label6", QStringLiteral("問題番号"), 360, 120, 1455, 375);
  Label6->setFont(msGothic(12));
  Text1 = addLineEdit("Text1", 360, 600, 975, 495);
  Text1->setFont(msGothic(18));
  Text2 = addTextArea("Text2", 360, 1320, 7695, 3375);
  Text2->setFont(msMincho(14.25, true));
  Label1 = addLabel("Label1", QStringLiteral("[解答]"), 360, 4800, 1455, 495);
  Label1->setFont(msGothic(18));
  Text3 = addLineEdit("Text3", 360, 5280, 3495, 615);
  Text3->setFont(msMincho(14.25, true));
  Label4 = addLabel("Label4", QStringLiteral("[別解答]"), 4800, 4800, 1935, 495);
  Label4->setFont(msGothic(18));
  Text6 = addLineEdit("Text6", 4800, 5280, 3495, 615);
  Text6->setFont(msMincho(14.25, true));
  Label2 = addLabel("Label2", QStringLiteral("[解説]"), 360, 6000, 1455, 495);
  Label2->setFont(msGothic(18));
  Text4 = addTextArea("Text4", 360, 6480, 14175, 1815);
  Text4->setFont(msMincho(14.25, true));
  Label3 = addLabel("Label3", QStringLiteral("図形ファイル名"), 9480, 5400, 2055, 375);
  Label3->setFont(msGothic(12));
  Text5 = addLineEdit("Text5", 11640, 5400, 2655, 495);
  Text5->setFont(msGothic(9));
  Image1 = addLabel("Image1", QString(), 8280, 240, 6255, 4695);
  Image1->setScaledContents(true);
  Image1->setFrameShape(QFrame::Box);

  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Text3);
  setTabOrder(Text3, Text6);
  setTabOrder(Text6, Text4);
  setTabOrder(Text4, Text5);

  mnsyuusei = addMenuAction("mnsyuusei", QStringLiteral("修正画面表示"));
  syuseinext = addMenuAction("syuseinext", QStringLiteral("修正次へ（追加）"));
  syuseibefor = addMenuAction("syuseibefor", QStringLiteral("修正前へ"));
  kakudai = addMenuAction("kakudai", QStringLiteral("図形拡大"));
  kend = addMenuAction("kend", QStringLiteral("終了"));
  zukeiread = addMenuAction("zukeiread", QStringLiteral("図形読込"));
  font = addMenu("font", QStringLiteral("フォント"));
  monfont = addAction(font, "monfont", QStringLiteral("問題文のフォント"));
  kaifont = addAction(font, "kaifont", QStringLiteral("解答のフォント"));
  betufont = addAction(font, "betufont", QStringLiteral("別解答のフォント"));
  kaisetufont = addAction(font, "kaisetufont", QStringLiteral("解説のフォント"));
  printerfont = addAction(font, "printerfont", QStringLiteral("プリンタフォント"));
  heipdsp = addMenuAction("heipdsp", QStringLiteral("ヘルプ（Ｈ）"));
  retmenyu = addMenuAction("retmenyu", QStringLiteral("メニューに戻る"));
  connect(kend, &QAction::triggered, this, &Form2::kend_Click);
  connect(retmenyu, &QAction::triggered, this, &Form2::retmenyu_Click);
}

void Form2::kend_Click() { screens().endProgram(); }

void Form2::retmenyu_Click() {
  screens().unloadForm2();
  screens().showMenu();
}

}  // namespace neka
