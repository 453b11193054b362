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

}  // namespace neka
