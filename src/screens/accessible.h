#pragma once
// Names for screen readers.  A control that takes input is announced by
// the label beside it on the screen; controls without such a label get a
// name of their own.

#include <QString>

class QLabel;
class QWidget;

namespace neka {

// The label's text as a name: without the brackets and access-key markers
// the screens draw around some headings ("[解答]" is read "解答") and
// without the blanks that space out button captions ("新　規　作　成").
QString accessibleText(const QString& caption);

// `control` is announced by `label`: the label becomes its buddy and its
// text the control's accessible name.
void nameFromLabel(QLabel* label, QWidget* control);

// A control with no label beside it.
void nameControl(QWidget* control, const QString& name);

// The boxes of a question record on the screens that edit one (modification
// and new question): each box by the label beside it, the question text and
// the picture by names of their own.
template <class QuestionForm>
void nameQuestionBoxes(QuestionForm& f) {
  nameFromLabel(f.Label6, f.Text1);
  nameFromLabel(f.Label1, f.Text3);
  nameFromLabel(f.Label4, f.Text6);
  nameFromLabel(f.Label2, f.Text4);
  nameFromLabel(f.Label3, f.Text5);
  nameControl(f.Text2, QStringLiteral("問題文"));
  nameControl(f.Image1, QStringLiteral("図形"));
}

}  // namespace neka
