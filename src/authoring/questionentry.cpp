#include "authoring/questionentry.h"

#include "authoring/authoringtext.h"
#include "platform/commondialog.h"
#include "platform/dialogs.h"
#include "questionbank/mondaifilewrite.h"

namespace neka {

bool isYesAnswer(const QString& answer) {
  const QString a = answer.trimmed();
  return a == QStringLiteral("y") || a == QStringLiteral("Y") || a == QStringLiteral("ｙ") || a == QStringLiteral("Ｙ");
}

QuestionEntry::QuestionEntry(Module1& m, DialogBackend& dialogs, EntryView& view)
    : m_(m), dialogs_(dialogs), view_(view) {}

void QuestionEntry::formLoad() {
  m_.currentRecord = 1;
  unsaved_ = false;
}

bool QuestionEntry::mondaientry() {
  const int n = m_.currentRecord;
  if (n < 1 || n > QuestionTable::kLast) {
    // No entry 201: the question stays in the boxes.
    dialogs_.messageBox(authoringtext::EntryFull, authoringtext::EntryTitle);
    return false;
  }
  MondaiRecord r = view_.boxes();
  // The stored number is always the entry index.
  r.mondaibango = QString::number(n);
  if (r.zukeifile.isEmpty()) r.zukeifile = authoringtext::DefaultFigure;
  m_.table.store(n, r);
  unsaved_ = true;
  m_.currentRecord = n + 1;
  MondaiRecord next;
  next.mondaibango = QString::number(m_.currentRecord);
  view_.setBoxes(next);
  view_.focusQuestion();
  return true;
}

void QuestionEntry::mnsyuryou(CommonDialog& dialog) {
  mondaisavedialog(dialog);
  m_.questionsSaved = 1;
}

bool QuestionEntry::mondaisavedialog(CommonDialog& dialog) {
  dialog.cancelError = true;
  dialog.flags = dialogflags::SaveFile;
  dialog.filter = authoringtext::OpenFilter;
  if (!dialog.showSave()) return false;  // Cancel: nothing written
  m_.questionFilePath = dialog.fileName;
  view_.setModifyCaption(m_.questionFilePath);
  if (!mondaifilewrite(m_, m_.questionFilePath)) {
    dialogs_.messageBox(authoringtext::SaveFailed.arg(m_.questionFilePath), authoringtext::SaveErrorTitle);
    return false;
  }
  m_.questionFilePath.clear();
  unsaved_ = false;
  return true;
}

bool QuestionEntry::confirmLeave(CommonDialog& dialog) {
  if (!unsaved_) return true;
  const QString answer =
      dialogs_.inputBox(authoringtext::SaveQuestion, authoringtext::SaveQuestionTitle, QStringLiteral("0"));
  // Cancel (an empty answer) keeps the screen open.
  if (answer.trimmed().isEmpty()) return false;
  if (!isYesAnswer(answer)) return true;  // any other answer: leave without saving
  // A cancelled or failed save keeps the screen open with the questions.
  return mondaisavedialog(dialog);
}

}  // namespace neka
