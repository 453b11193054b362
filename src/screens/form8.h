#pragma once
// Blank record deletion (modal over the menu): copies the question file
// chosen in the panel to a new file that ends at the last record with data.

#include "screens/filechooserform.h"

namespace neka {

class Form8 : public FileChooserForm {
  Q_OBJECT
 public:
  explicit Form8(Screens& screens);
  ~Form8() override;

  QPushButton* Command1;

  // Asks for the new file with the save dialog and writes it.
  void filenewsavespdell();
  // Asks for the last record number M and writes records 1..M to `path`;
  // false when nothing was written.
  bool FileSavespdell(const QString& path);

 public Q_SLOTS:
  void Command1_Click();  // 空白レコード削除実行

 private:
  // A fresh panel in the process's current folder, as a newly loaded
  // screen has.
  void newPanel();
  int sourceRecords_ = 0;  // whole records of the file read last
};

}  // namespace neka
