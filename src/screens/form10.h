#pragma once
// Print screen (modal over the menu): picks a question file with the file
// chooser panel and prints the test sheet or the sheet with answers, with
// printer setup first if wanted.

#include <memory>

#include "platform/commondialog.h"
#include "screens/form.h"

namespace neka {

class DirListBox;
class DriveListBox;
class FileChooserPanel;
class FileListBox;
struct SheetResult;

class Form10 : public Form {
  Q_OBJECT
 public:
  explicit Form10(Screens& screens);
  ~Form10() override;

  FileChooserPanel* panel;
  DriveListBox* Drive1;
  DirListBox* Dir1;
  FileListBox* File1;
  QLineEdit* txttargetfile;
  std::unique_ptr<CommonDialog> CommonDialog1;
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
