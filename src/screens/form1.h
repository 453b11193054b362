#pragma once
// Grade list: filled by the grades screen's 成績画面表示, closed by the user
// through its window frame.  The list is never cleared while it is open.

#include "grades/gradereports.h"
#include "screens/form.h"

class QListView;

namespace neka {

class LineListModel;

class Form1 : public Form {
  Q_OBJECT
 public:
  explicit Form1(Screens& screens);
  QLabel* Label1;
  // A view over the lines with rows of one height: only the rows on screen
  // are laid out, so a grade file of 100,000 records lists at once.
  QListView* List1;
  static constexpr int kRowsPerBatch = 4000;
  // Adds lines to the list.  Character 0 of a never-written record shows as
  // a blank, so the columns stay in place.
  void addLines(const QStringList& lines);
  // Adds runs of equal lines, each shown `count` times.
  void addLines(const QList<gradereports::ListRun>& runs);
  // Number of lines listed.
  int count() const;

 private:
  LineListModel* lines_;
};

}  // namespace neka
