#pragma once
// Grades screen (modal over the menu): picks a grade file with the file
// chooser panel and lists it on screen, prints it or writes it as CSV.

#include "screens/filechooserform.h"

class QListWidget;

namespace neka {

class Form9 : public FileChooserForm {
  Q_OBJECT
 public:
  explicit Form9(Screens& screens);
  ~Form9() override;

  QAction *seisekigamenh, *seisekiinsatu, *seisekifile;

  // Asks for a path with the save dialog and writes the CSV there.
  void csvsavedialog();
  // Writes records 1..n of the grade table as CSV; false when the file
  // could not be written (the lines written so far stay).
  bool seisekicsvwrite(const QString& path);

 public Q_SLOTS:
  void seisekigamenh_Click();  // 成績画面表示
  void seisekiinsatu_Click();  // 成績印刷
  void seisekifile_Click();    // ファイル出力（CSV形式）

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Reads the chosen grade file into the grade table; tells the user and
  // returns false when it cannot be read.
  bool readChosenFile();
  void cannotRead(const QString& path);
  // Leaves the screen: the menu beneath is active again.
  void unload();
  // Lets the grade table go.
  static void releaseGrades(Module1& mod);
};

}  // namespace neka
