#pragma once
// Study screen: a drill over one question file.  The run itself (loading,
// order, judging, 次へ, elapsed time) lives in StudyRun; this form holds the
// controls, the menus, the sound devices and the figure window.

#include <QPointer>
#include <memory>

#include "screens/form.h"
#include "study/studyrun.h"
#include "study/studyview.h"

class QTimer;

namespace neka {

class CommonDialog;
class Form15;
class PictureBox;
class SoundDevice;

class Form14 : public Form, public StudyView {
  Q_OBJECT
 public:
  explicit Form14(Screens& screens);
  ~Form14() override;

  QLabel *Label6, *Label14, *Label7, *Label13, *Label8, *Label4, *Label5, *Label12, *Label11, *Label9, *Label1,
      *Label3, *Label10, *Label2;
  QLineEdit *Text8, *Text9, *Text6, *Text7, *Text3, *Text5, *Text10;
  QPlainTextEdit *Text2, *Text4;
  QWidget* Line1;
  PictureBox* Image1;
  QPushButton* Command1;
  QTimer* Timer1;
  CommonDialog* CommonDialog2;
  std::unique_ptr<SoundDevice> MMControl1, MMControl2, MMControl3, MMControl4, MMControl5;

  QMenu* mnufile;
  QAction *mnuopene, *mnudummy, *mnuprint, *mnusettei, *mnudummy2, *mnuend;
  QAction* next;
  QAction* kakudai;
  QMenu* mnukekkat;
  QAction *mnukekka, *seisekiprint;
  QMenu* font;
  QAction *monfont, *kaifont, *kaisetufont;

  // Sounds: back to the start, then play without waiting.
  void seikaiplay();
  void matigaiplay();
  void taihenplay();
  void yokuplay();
  void mousukosiplay();

  StudyRun& run() { return run_; }
  // The enlarged figure window, loaded on first use.
  Form15* form15();
  // Null until it has been loaded.
  Form15* figureWindow() const;

  // StudyView
  QString questionNumber() const override;
  void setQuestionNumber(const QString& text) override;
  void setQuestionText(const QString& text) override;
  void setFigureName(const QString& text) override;
  bool loadFigure(const QString& path) override;
  void hideFigureWindow() override;
  void showScreen() override;
  void focusAnswer() override;
  QString answerText() const override;
  void setAnswerText(const QString& text) override;
  void setFeedback(const QString& text) override;
  void setVerdict(const QString& text) override;
  void setCorrectCountText(const QString& text) override;
  void setPositionText(const QString& text) override;
  void setElapsedText(const QString& text) override;
  void playRight() override;
  void playWrong() override;

 public Q_SLOTS:
  void Form_Load();
  void Form_Unload();
  void Command1_Click();
  void Timer1_Timer();
  void mnuopene_Click();
  void mnuprint_Click();
  void mnusettei_Click();
  void mnuend_Click();
  void next_Click();
  void kakudai_Click();
  void mnukekka_Click();
  void seisekiprint_Click();
  void monfont_Click();
  void kaifont_Click();
  void kaisetufont_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::unique_ptr<SoundDevice> openDevice(const QString& fileName);
  void chooseFont(QWidget* field);

  StudyRun run_;
  std::unique_ptr<CommonDialog> dialog2_;
  QPointer<Form15> form15_;
  // The question number as set, NULs of a never-written record included: the
  // submission guard compares it, while Label14 shows it as a text box would.
  QString questionNumber_;
  // Single-line boxes with an input-method composition in progress: Enter
  // there confirms the conversion and does not submit.
  QList<QObject*> composing_;
};

}  // namespace neka
