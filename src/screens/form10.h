#pragma once
// Print screen (modal over the menu): picks a question file with the file
// chooser panel and prints the test sheet or the sheet with answers, with
// printer setup first if wanted.

#include "screens/filechooserform.h"

namespace neka {

struct SheetResult;

class Form10 : public FileChooserForm {
  Q_OBJECT
 public:
  explicit Form10(Screens& screens);
  ~Form10() override;

  QAction *printset, *moninsatu, *fileprint;

 public Q_SLOTS:
  void printset_Click();   // プリンタ設定
  void moninsatu_Click();  // 問題印刷: the test sheet; the screen closes
  void fileprint_Click();  // 問題解答印刷: the sheet with answers; the screen stays

 private:
  // Tells the user why a sheet did not print.
  void say(const SheetResult& r);
};

}  // namespace neka
