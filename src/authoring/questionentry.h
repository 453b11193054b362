#pragma once
// The new-question screen's work: storing the boxes as one question (次へ,
// mondaientry), saving the set (mondaisavedialog) and the save question when
// the screen is left.  Works on Module1 and talks to the screen through
// EntryView.

#include <QString>

#include "authoring/authoringview.h"
#include "questionbank/module1.h"

namespace neka {

class CommonDialog;
class DialogBackend;

// The answers to the save question that mean yes: "y" as the prompt asks,
// and the full-width and upper-case forms a Japanese keyboard gives.
bool isYesAnswer(const QString& answer);

class QuestionEntry {
 public:
  QuestionEntry(Module1& m, DialogBackend& dialogs, EntryView& view);

  // The screen's load: entry starts at question 1.
  void formLoad();
  // 次へ: stores the boxes as question currentRecord and empties them for the
  // next one.  False, with the boxes kept, when the table is full.
  bool mondaientry();
  // 問題保存終了.
  void mnsyuryou(CommonDialog& dialog);
  // The save dialog and the write of questions 1 to currentRecord - 1.  True
  // when the set was written; a cancelled dialog writes nothing, a failed
  // write says so.
  bool mondaisavedialog(CommonDialog& dialog);

  // Leaving the screen (メニューへ戻る or its frame): asks the save question
  // when questions stored with 次へ have not been saved since.  True when the
  // screen may go; false keeps it open with everything typed.
  bool confirmLeave(CommonDialog& dialog);

  // Questions have been stored since the last successful save.
  bool unsaved() const { return unsaved_; }

 private:
  Module1& m_;
  DialogBackend& dialogs_;
  EntryView& view_;
  bool unsaved_ = false;
};

}  // namespace neka
