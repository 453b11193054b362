#pragma once
// The modification screen's work on a question file: choosing the file and
// the record (修正画面表示), and the two moves that write the shown record
// back and show the next or previous one (修正次へ（追加）, 修正前へ).  Works on
// Module1 and talks to the screen through RecordEditorView.

#include <QString>
#include <optional>

#include "authoring/authoringview.h"
#include "questionbank/module1.h"

namespace neka {

class CommonDialog;
class DialogBackend;
class RecordFile;

// The record number typed into the input box: numeric text with blanks
// around it (full-width digits, signs, point and blank count as their
// half-width forms); a fraction goes to the nearest whole number, a half to
// the even one.  Nothing for text that is not such a number.
std::optional<int> recordNumberAnswer(const QString& answer);

// True when a stored question number starts with a digit 1 to 9 (half- or
// full-width): the number box then shows it rather than the record number.
bool startsWithCountingDigit(const QString& mondaibango);

class RecordEditor {
 public:
  RecordEditor(Module1& m, DialogBackend& dialogs, RecordEditorView& view);

  // 修正画面表示: the open dialog, then mondairecordread.
  void mondaiopendialog(CommonDialog& dialog);
  // Asks for the record number, reads that record of questionFilePath into
  // the table and the boxes, shows the screen and its figure.  False when it
  // ended early; currentRecord then keeps its value.
  bool mondairecordread();

  // The moves.  Each writes the shown record as record currentRecord and
  // shows the next or previous one.  They do nothing until a record has been
  // opened on the screen; a failed write leaves everything where it was.
  bool syuseinext();
  bool syuseibefor();

  // A record has been opened since the screen was loaded.
  bool opened() const { return opened_; }
  // The figure file of a table row by the lookup rule; empty when it names none.
  QString figurePathOf(int row) const;

 private:
  enum class Direction { Next, Before };
  bool move(Direction d);
  bool writeShown(RecordFile& f);
  bool readInto(RecordFile& f, int record);
  void showFigure(int row);

  Module1& m_;
  DialogBackend& dialogs_;
  RecordEditorView& view_;
  bool opened_ = false;
};

}  // namespace neka
