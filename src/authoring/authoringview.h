#pragma once
// What the authoring logic needs from the two authoring screens.  The forms
// implement it with their controls; tests implement it with plain fields.

#include <QString>

#include "questionbank/mondairecord.h"

namespace neka {

// The six boxes of an authoring screen, as a record: Text1 mondaibango,
// Text2 mondaibun, Text3 kaitou, Text6 betukaitou, Text4 kaisetu, Text5
// zukeifile.  Line breaks of the several-line boxes are CR LF, as in the file.
class QuestionBoxes {
 public:
  virtual ~QuestionBoxes() = default;
  virtual MondaiRecord boxes() const = 0;
  virtual void setBoxes(const MondaiRecord& r) = 0;
};

// The modification screen.
class RecordEditorView : public QuestionBoxes {
 public:
  // Shows the picture of `path` stretched in Image1; false when it cannot be
  // read (the caller then empties the area).
  virtual bool loadFigure(const QString& path) = 0;
  virtual void clearFigure() = 0;
  virtual void hideFigureWindow() = 0;  // the enlarged figure window
  virtual void showScreen() = 0;
};

// The new-question screen.
class EntryView : public QuestionBoxes {
 public:
  virtual void focusQuestion() = 0;  // Text2
  // A saved set's path becomes the caption of the modification screen.
  virtual void setModifyCaption(const QString& path) = 0;
};

}  // namespace neka
