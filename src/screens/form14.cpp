/*
 * Builds the study screen, where questions are shown and answers are entered, and serves as the
 * view that run_ drives. The constructor lays out the number, name, score and count boxes, the
 * question and its figure, the answer box with its 入力完了 button, the verdict and the explanation,
 * the menus and a 100 ms timer. Form_Load then opens five sound devices and starts run_ and the
 * timer. User actions and timer ticks go to run_, which writes back through the setter methods at
 * the end of the file. An event filter on the one-line boxes turns a plain Enter into a click on
 * 入力完了. A separate Form15 window, made on first need, shows the figure enlarged.
 */
#include "screens/form14.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/commondialog.h"
#include "platform/sound.h"
#include "screens/fontmenu.h"
#include "screens/accessible.h"
#include "screens/form15.h"
#include "screens/form2.h"
#include "screens/picturebox.h"
#include "screens/studyresult.h"

namespace neka {
namespace {

// A straight line drawn between two points of the form, like the Line
// control: it takes no input.
class LineControl final : public QWidget {
 public:
  // The widget covers the box spanned by the two points, grown by one pixel on each side so the
  // 1.5-pixel antialiased pen is not clipped, and the points are kept relative to that box.
  // Example: points converting to (10,20) and (5,40) give the box (4,19)–(11,41), from_ (6,1) and
  // to_ (1,21).
  LineControl(QWidget* parent, int x1, int y1, int x2, int y2) : QWidget(parent) {
    // Mouse events pass through to whatever lies under the line's box.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a(twips(x1), twips(y1)), b(twips(x2), twips(y2));
    const QRect box = QRect(a, b).normalized().adjusted(-1, -1, 1, 1);
    setGeometry(box);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen uses the palette's window-text colour, the same role the labels draw their text
    // with.
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    p.drawLine(from_, to_);
  }

 private:
  QPoint from_, to_;
};

}  // namespace

Form14::Form14(Screens& screens)
    : Form(screens, QStringLiteral("Form14"), QStringLiteral("NEKA　Ver.10.0　学習画面"), 15000, 8820),
      run_(screens.module(), *screens.services().dialogs, *screens.services().clock, *screens.services().random,
           *this),
      dialog2_(std::make_unique<CommonDialog>(*screens.services().dialogs)) {
  // CommonDialog2 is a plain pointer into dialog2_, which owns the dialog for the form's lifetime.
  CommonDialog2 = dialog2_.get();

  // Top row: question number, student number and name, score, elapsed time.
  Label6 = addLabel("Label6", QStringLiteral("問題番号"), 120, 360, 975, 375);
  Label6->setFont(msGothic(11));
  // Label14 starts empty; setQuestionNumber fills it.
  Label14 = addLabel("Label14", QString(), 120, 720, 975, 495);
  Label14->setFont(msGothic(16, true));
  Label14->setFrameShape(QFrame::Panel);
  Label14->setFrameShadow(QFrame::Sunken);
  Label7 = addLabel("Label7", QStringLiteral("番号"), 1680, 720, 495, 375);
  Label7->setFont(msGothic(11));
  Text8 = addLineEdit("Text8", 2280, 600, 975, 495);
  Text8->setFont(msGothic(14));
  Label13 = addLabel("Label13", QStringLiteral("半角入力"), 2280, 1200, 975, 255);
  Label13->setFont(msGothic(9));
  Label8 = addLabel("Label8", QStringLiteral("氏名"), 3480, 720, 495, 375);
  Label8->setFont(msGothic(11));
  Text9 = addLineEdit("Text9", 4080, 600, 2415, 495);
  Text9->setFont(msGothic(14));
  Label4 = addLabel("Label4", QStringLiteral("得点"), 6840, 240, 615, 375);
  Label4->setFont(msGothic(11));
  Text6 = addLineEdit("Text6", 6720, 600, 855, 495);
  Text6->setFont(msGothic(16, true));
  Text6->setAlignment(Qt::AlignCenter);
  Label5 = addLabel("Label5", QStringLiteral("問題数"), 8040, 240, 735, 255);
  Label5->setFont(msGothic(9));
  Text7 = addLineEdit("Text7", 7920, 600, 855, 495);
  Text7->setFont(msGothic(16, true));
  Text7->setAlignment(Qt::AlignCenter);
  // The counts are the program's to write: the boxes can be read, selected
  // and copied, not typed into, since the score is computed from them.
  for (QLineEdit* count : {Text6, Text7}) count->setReadOnly(true);
  // Created directly rather than through a builder, but it still gets its control name.
  Line1 = new LineControl(client(), 7920, 480, 7560, 1080);
  Line1->setObjectName(QStringLiteral("Line1"));
  Label12 = addLabel("Label12", QStringLiteral("経過時間"), 10200, 240, 1215, 375);
  Label12->setFont(msGothic(12));
  Label11 = addLabel("Label11", QString(), 11640, 120, 2655, 615);
  Label11->setFont(msGothic(20, true));

  // Question and figure.
  Text2 = addTextArea("Text2", 120, 1440, 7815, 3615);
  Text2->setFont(msMincho(14.25, true));
  Image1 = addPictureBox("Image1", 8160, 1320, 6495, 3735);
  Image1->setFramed(true);
  // The title picture from the resources stays until loadFigure loads a question's figure or
  // clears the area.
  Image1->load(QStringLiteral(":/neka/title.png"));

  // Answer, verdict and figure name.
  Label9 = addLabel("Label9",
                    QStringLiteral("解答入力後は入力完了ボタンをクリックしてください。または，[Enter]キーを押してください。"),
                    1080, 5160, 4455, 375);
  Label9->setFont(msGothic(8));
  Label9->setWordWrap(true);
  Label1 = addLabel("Label1", QStringLiteral("[解答]"), 120, 5280, 855, 375);
  Label1->setFont(msGothic(11));
  Text3 = addLineEdit("Text3", 120, 5640, 4215, 540);
  Text3->setFont(msGothic(14.25, true));
  Command1 = addButton("Command1", QStringLiteral("入力完了"), 4680, 5760, 1095, 375);
  Command1->setFont(msGothic(10));
  // Enter typed in the one-line boxes reaches this button through the event filter installed
  // below.
  Command1->setDefault(true);
  Label3 = addLabel("Label3", QStringLiteral("正誤のメッセージ"), 6360, 5280, 2295, 375);
  Label3->setFont(msGothic(11));
  Text5 = addLineEdit("Text5", 6120, 5640, 3735, 495);
  Text5->setFont(msGothic(16, true));
  Text5->setAlignment(Qt::AlignCenter);
  Label10 = addLabel("Label10", QStringLiteral("図形ファイル名"), 10080, 5880, 1455, 255);
  Label10->setFont(msGothic(9));
  Text10 = addLineEdit("Text10", 11640, 5640, 2775, 495);
  Text10->setFont(msGothic(10));

  // Feedback.
  Label2 = addLabel("Label2", QStringLiteral("[解説]"), 120, 6240, 855, 375);
  Label2->setFont(msGothic(11));
  Text4 = addTextArea("Text4", 120, 6600, 14655, 2055);
  Text4->setFont(msMincho(14.25, true));

  // Enter in a one-line box submits, as on a form with a default button.
  for (QLineEdit* e : {Text8, Text9, Text6, Text7, Text3, Text5, Text10}) e->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, &Form14::Command1_Click);

  // Menus.
  mnufile = addMenu("mnufile", QStringLiteral("ファイル(&F)"));
  mnuopene = addAction(mnufile, "mnuopene", QStringLiteral("開く(&O)"));
  mnuopene->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  mnudummy = mnufile->addSeparator();
  mnudummy->setObjectName(QStringLiteral("mnudummy"));
  mnuprint = addAction(mnufile, "mnuprint", QStringLiteral("印刷(&p)"));
  mnuprint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  mnusettei = addAction(mnufile, "mnusettei", QStringLiteral("印刷設定(&S)"));
  mnudummy2 = mnufile->addSeparator();
  mnudummy2->setObjectName(QStringLiteral("mnudummy2"));
  mnuend = addAction(mnufile, "mnuend", QStringLiteral("終了(&E)"));
  mnuend->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  next = addMenuAction("next", QStringLiteral("次へ(&N)"));
  kakudai = addMenuAction("kakudai", QStringLiteral("図形拡大"));
  mnukekkat = addMenu("mnukekkat", QStringLiteral("結果表示"));
  mnukekka = addAction(mnukekkat, "mnukekka", QStringLiteral("結果画面表示"));
  mnukekka->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  seisekiprint = addAction(mnukekkat, "seisekiprint", QStringLiteral("成績印刷"));
  seisekiprint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  font = addMenu("font", QStringLiteral("フォント"));
  monfont = addAction(font, "monfont", QStringLiteral("問題文のフォント"));
  kaifont = addAction(font, "kaifont", QStringLiteral("解答のフォント"));
  kaisetufont = addAction(font, "kaisetufont", QStringLiteral("解説のフォント"));
  // The menu shortcuts work wherever the focus is on the form, even in a
  // text box that has a use of its own for the key.
  for (QAction* a : {mnuopene, mnuprint, mnuend, mnukekka, seisekiprint}) a->setShortcutContext(Qt::WindowShortcut);

  connect(mnuopene, &QAction::triggered, this, &Form14::mnuopene_Click);
  connect(mnuprint, &QAction::triggered, this, &Form14::mnuprint_Click);
  connect(mnusettei, &QAction::triggered, this, &Form14::mnusettei_Click);
  connect(mnuend, &QAction::triggered, this, &Form14::mnuend_Click);
  connect(next, &QAction::triggered, this, &Form14::next_Click);
  connect(kakudai, &QAction::triggered, this, &Form14::kakudai_Click);
  connect(mnukekka, &QAction::triggered, this, &Form14::mnukekka_Click);
  connect(seisekiprint, &QAction::triggered, this, &Form14::seisekiprint_Click);
  connect(monfont, &QAction::triggered, this, &Form14::monfont_Click);
  connect(kaifont, &QAction::triggered, this, &Form14::kaifont_Click);
  connect(kaisetufont, &QAction::triggered, this, &Form14::kaisetufont_Click);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // The timer is only started in Form_Load, after run_ has started.
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &Form14::Timer1_Timer);

  // Screen readers announce each box by the label beside it.
  nameFromLabel(Label7, Text8);    // 番号
  nameFromLabel(Label8, Text9);    // 氏名
  nameFromLabel(Label4, Text6);    // 得点
  nameFromLabel(Label5, Text7);    // 問題数
  nameFromLabel(Label1, Text3);    // 解答
  nameFromLabel(Label3, Text5);    // 正誤のメッセージ
  nameFromLabel(Label10, Text10);  // 図形ファイル名
  nameFromLabel(Label2, Text4);    // 解説
  nameControl(Text2, QStringLiteral("問題文"));
  nameControl(Image1, QStringLiteral("図形"));
  Label14->setAccessibleDescription(Label6->text());  // the number itself is the label's text
  Label11->setAccessibleDescription(Label12->text());

  // Called last, once every control, menu and the timer exist, because it starts run_ and the
  // timer.
  Form_Load();
}

Form14::~Form14() = default;

std::unique_ptr<SoundDevice> Form14::openDevice(const QString& fileName) {
  // With no sound service, every device pointer stays null and each play method then does nothing.
  if (!sv().sounds) return nullptr;
  std::unique_ptr<SoundDevice> d = sv().sounds->createDevice();
  // An empty soundDir falls back to the application folder; the file name is joined to it with the
  // platform separator.
  const QString folder = sv().soundDir.isEmpty() ? sv().appDir : sv().soundDir;
  d->open(folder + QDir::separator() + fileName);
  return d;
}

void Form14::Form_Load() {
  // Each sound file is opened once, here, and replayed through its device by the play methods
  // below.
  MMControl1 = openDevice(QStringLiteral("seikaik.wav"));
  MMControl2 = openDevice(QStringLiteral("matigai.wav"));
  MMControl3 = openDevice(QStringLiteral("taihenk.wav"));
  MMControl4 = openDevice(QStringLiteral("yokuk.wav"));
  MMControl5 = openDevice(QStringLiteral("mousukosik.wav"));
  // run_ starts before the timer, so the first tick never comes ahead of start.
  run_.start();
  Timer1->start();
}

void Form14::Form_Unload() {
  // The timer stops first, so no tick reaches run_ while the devices close.
  Timer1->stop();
  for (SoundDevice* d : {MMControl1.get(), MMControl2.get(), MMControl3.get(), MMControl4.get(), MMControl5.get()})
    if (d) d->close();
}

void Form14::closeEvent(QCloseEvent* e) {
  // The timer and the sound devices are released only when this screen alone closes; while the
  // program is ending, the close goes straight to the base class.
  if (!screens().ending()) Form_Unload();
  Form::closeEvent(e);
}

bool Form14::eventFilter(QObject* watched, QEvent* e) {
  // composing_ lists the boxes that have an input-method preedit open. Each InputMethod event
  // first removes the box and adds it back only while preedit text remains, so a committed or
  // cancelled composition clears the entry.
  if (e->type() == QEvent::InputMethod) {
    const auto* im = static_cast<QInputMethodEvent*>(e);
    composing_.removeAll(watched);
    if (!im->preeditString().isEmpty()) composing_.append(watched);
  } else if (e->type() == QEvent::FocusOut) {
    // A box that loses focus no longer counts as composing, so a stale entry cannot block Enter
    // later.
    composing_.removeAll(watched);
  } else if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // The keypad flag is dropped, so the keypad Enter counts as a plain Enter; Enter with Shift,
    // Ctrl or Alt passes on to the box.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    // While text is being composed, Enter is left to the input method to commit the text, so
    // conversion does not submit the answer.
    if (enter && mods == Qt::NoModifier && !composing_.contains(watched)) {
      Command1->click();
      // Returning true consumes the key, so the box does not handle it as well.
      return true;
    }
  }
  return Form::eventFilter(watched, e);
}

void Form14::Command1_Click() { run_.submit(); }

void Form14::Timer1_Timer() {
  if (screens().ending()) return;
  // A tick that arrives while the program is ending is dropped.
  run_.tick();
}

// The open dialog belongs to the figure window, which form15() creates if it does not exist yet.
void Form14::mnuopene_Click() { run_.open(*form15()->CommonDialog1); }

// The 印刷 and 成績印刷 items both print the results through the same call.
void Form14::mnuprint_Click() { kekkaprint(*this); }
void Form14::seisekiprint_Click() { kekkaprint(*this); }
void Form14::mnukekka_Click() { kekkagamenhyouji(*this); }
void Form14::mnusettei_Click() { insatusettei(*this); }

void Form14::mnuend_Click() {
  // No file stays open between commands, so only the first sound device is
  // left to close.
  if (MMControl1) MMControl1->close();
  screens().endProgram();
}

void Form14::next_Click() { run_.next(); }

// Null while the figure window has not been made.
Form15* Form14::figureWindow() const { return form15_.data(); }

Form15* Form14::form15() {
  // Made on first use with this form as its parent, then reused.
  if (!form15_) form15_ = new Form15(screens(), this);
  return form15_;
}

void Form14::kakudai_Click() {
  Form15* f = form15();
  f->show();
  f->raise();
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  // The current screen is used, or the primary one if there is none; the window's right edge is
  // moved to the screen's width and its vertical position is kept. Example: a 1920-pixel-wide
  // screen and a 600-pixel frame put its left edge at 1320.
  if (s) f->move(s->geometry().width() - f->frameGeometry().width(), f->pos().y());
  // A figure that cannot be read leaves the window empty, not showing an
  // earlier question's figure.
  if (!f->Image1->load(run_.figurePathOf(run_.currentRow()))) f->Image1->clear();
}

// The result is not needed: a cancelled dialog leaves the field as it was.
void Form14::chooseFont(QWidget* field) { chooseFieldFont(*CommonDialog2, field); }

void Form14::monfont_Click() { chooseFont(Text2); }
void Form14::kaifont_Click() { chooseFont(Text3); }
void Form14::kaisetufont_Click() { chooseFont(Text4); }

// Each play method calls prev and then play on its own device, and does nothing when that device
// was not created.
void Form14::seikaiplay() {
  if (MMControl1) {
    MMControl1->prev();
    MMControl1->play();
  }
}
void Form14::matigaiplay() {
  if (MMControl2) {
    MMControl2->prev();
    MMControl2->play();
  }
}
void Form14::taihenplay() {
  if (MMControl3) {
    MMControl3->prev();
    MMControl3->play();
  }
}
void Form14::yokuplay() {
  if (MMControl4) {
    MMControl4->prev();
    MMControl4->play();
  }
}
void Form14::mousukosiplay() {
  if (MMControl5) {
    MMControl5->prev();
    MMControl5->play();
  }
}

// The number is kept as given, because the label shows it only after boxText.
QString Form14::questionNumber() const { return questionNumber_; }
void Form14::setQuestionNumber(const QString& text) {
  questionNumber_ = text;
  Label14->setText(boxText(text));
}
void Form14::setQuestionText(const QString& text) { Text2->setPlainText(boxText(text)); }
void Form14::setFigureName(const QString& text) {
  Text10->setText(boxText(text));
  Text10->setCursorPosition(0);  // the name, not the blanks that fill the field
}
// On a failed load, both this screen's picture and any enlarged figure window are cleared, so
// neither one shows the previous question's figure.
bool Form14::loadFigure(const QString& path) {
  if (Image1->load(path)) return true;
  Image1->clear();
  if (form15_) form15_->Image1->clear();
  return false;
}
void Form14::hideFigureWindow() {
  if (form15_) form15_->hide();
}
void Form14::showScreen() {
  // The screen is not shown again while the program is ending.
  if (!screens().ending()) showCentred();
}
void Form14::focusAnswer() { Text3->setFocus(); }
QString Form14::answerText() const { return Text3->text(); }
void Form14::setAnswerText(const QString& text) { Text3->setText(text); }
void Form14::setFeedback(const QString& text) { Text4->setPlainText(boxText(text)); }
void Form14::setVerdict(const QString& text) { Text5->setText(text); }
void Form14::setCorrectCountText(const QString& text) { Text6->setText(text); }
void Form14::setPositionText(const QString& text) { Text7->setText(text); }
void Form14::setElapsedText(const QString& text) { Label11->setText(text); }
// run_ reaches the right and wrong sounds through these two view methods.
void Form14::playRight() { seikaiplay(); }
void Form14::playWrong() { matigaiplay(); }

}  // namespace neka
