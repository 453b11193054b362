#pragma once
// What the study run needs from the study screen.  The screen implements it
// with its controls; tests implement it with plain fields.

#include <QString>

namespace neka {

class StudyView {
 public:
  virtual ~StudyView() = default;

  virtual QString questionNumber() const = 0;                 // Label14, the key of the submission guard
  virtual void setQuestionNumber(const QString& text) = 0;
  virtual void setQuestionText(const QString& text) = 0;      // Text2
  virtual void setFigureName(const QString& text) = 0;        // Text10
  // Shows the picture of `path` stretched in the figure area (Image1).
  // False when there is none or it cannot be read: the figure area and the
  // enlarged figure window are then emptied, so that no earlier question's
  // figure stands beside the new question.
  virtual bool loadFigure(const QString& path) = 0;
  virtual void hideFigureWindow() = 0;                        // the enlarged figure window
  virtual void showScreen() = 0;
  virtual void focusAnswer() = 0;                             // Text3
  virtual QString answerText() const = 0;                     // Text3
  virtual void setAnswerText(const QString& text) = 0;
  virtual void setFeedback(const QString& text) = 0;          // Text4
  virtual void setVerdict(const QString& text) = 0;           // Text5
  virtual void setCorrectCountText(const QString& text) = 0;  // Text6
  virtual void setPositionText(const QString& text) = 0;      // Text7
  virtual void setElapsedText(const QString& text) = 0;       // Label11
  virtual void playRight() = 0;
  virtual void playWrong() = 0;
};

}  // namespace neka
