// The study screen: its controls and menus, its load and unload, Enter and
// input-method composition, the timer, the figure window and the fonts.

#include <QAction>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/commondialog.h"
#include "questionbank/mondairecord.h"
#include "screens/form14.h"
#include "screens/form15.h"
#include "screens/picturebox.h"
#include "study/kaitoucheck.h"
#include "support/harness.h"
#include "support/widgets.h"

using namespace neka;
using neka::test::checkTwipsGeometry;
using neka::test::Harness;

namespace {

// Keeps the full path each device was opened on.
class PathSoundSystem final : public SoundSystem {
 public:
  // Full paths passed to open(), in call order, across every device this system created.
  QStringList opened;
  // Each device writes into this object's list through a raw pointer, so the system must outlive
  // every device it creates; the tests keep it on the stack for the whole test.
  std::unique_ptr<SoundDevice> createDevice() override {
    struct Device final : SoundDevice {
      QStringList* log;
      void open(const QString& path) override { *log << path; }
      void prev() override {}
      void play() override {}
      void close() override {}
    };
    auto d = std::make_unique<Device>();
    d->log = &opened;
    return d;
  }
};

// Mode 1 is the default; the tests that open a question set pass 2.
Form14* openStudy(Harness& h, short mode = 1) {
  h.screens->openStudy(mode);
  return h.screens->form14();
}

void commit(QWidget* w, const QString& text) { neka::test::typeInto(w, text); }

// Sends only preedit text with no attributes and no commit string, which leaves a conversion open
// in the widget.
void preedit(QWidget* w, const QString& text) {
  QInputMethodEvent e(text, {});
  QCoreApplication::sendEvent(w, &e);
}

// Writes a one-record set under the harness folder and returns its full path, ready to queue as a
// file-dialog answer.
QString writeSet(Harness& h, const QString& name, const QString& figure) {
  MondaiRecord r;
  r.mondaibango = QStringLiteral("1");
  r.mondaibun = QStringLiteral("問題");
  r.kaitou = QStringLiteral("答");
  r.kaisetu = QStringLiteral("解説");
  r.zukeifile = figure;
  neka::test::writeFile(h.path(name), r.toBytes());
  return h.path(name);
}

}  // namespace

class TestForm14 : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void controls_data();
  void controls();
  void captionsAndFonts();
  void menus();
  void loadOpensSoundsAndStartsClock();
  void timerShowsElapsedTime();
  void enterSubmits_data();
  void enterSubmits();
  void inputMethodConfirmDoesNotSubmit();
  void shortcutsFromAnswerBox();
  void shortcutsWinOverTextBoxes_data();
  void shortcutsWinOverTextBoxes();
  void countBoxesTakeNoTyping();
  void missingFigureEmptiesPictures();
  void neverWrittenRecordShowsEmptyBoxes();
  void closeThroughFrameClosesSounds();
  void endClosesFirstSoundAndEnds();
  void figureWindow();
  void fontChoice();
  void fontCancelLeavesField();
};

// Positions and sizes are in twips; each row checks one control by its object name.
void TestForm14::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twipsRect");
  const struct {
    const char* name;
    int l, t, w, h;
  } rows[] = {
      {"Label6", 120, 360, 975, 375},     {"Label14", 120, 720, 975, 495},   {"Label7", 1680, 720, 495, 375},
      {"Text8", 2280, 600, 975, 495},     {"Label13", 2280, 1200, 975, 255}, {"Label8", 3480, 720, 495, 375},
      {"Text9", 4080, 600, 2415, 495},    {"Label4", 6840, 240, 615, 375},   {"Text6", 6720, 600, 855, 495},
      {"Label5", 8040, 240, 735, 255},    {"Text7", 7920, 600, 855, 495},    {"Label12", 10200, 240, 1215, 375},
      {"Label11", 11640, 120, 2655, 615}, {"Text2", 120, 1440, 7815, 3615},  {"Image1", 8160, 1320, 6495, 3735},
      {"Label9", 1080, 5160, 4455, 375},  {"Label1", 120, 5280, 855, 375},   {"Text3", 120, 5640, 4215, 540},
      {"Command1", 4680, 5760, 1095, 375}, {"Label3", 6360, 5280, 2295, 375}, {"Text5", 6120, 5640, 3735, 495},
      {"Label10", 10080, 5880, 1455, 255}, {"Text10", 11640, 5640, 2775, 495}, {"Label2", 120, 6240, 855, 375},
      {"Text4", 120, 6600, 14655, 2055},
  };
  for (const auto& r : rows) QTest::newRow(r.name) << QString::fromLatin1(r.name) << QRect(r.l, r.t, r.w, r.h);
}

void TestForm14::controls() {
  QFETCH(QString, name);
  QFETCH(QRect, twipsRect);
  Harness h;
  Form14* f = openStudy(h);
  checkTwipsGeometry(f->client(), name, twipsRect);
}

void TestForm14::captionsAndFonts() {
  Harness h;
  Form14* f = openStudy(h);
  QCOMPARE(f->windowTitle(), QStringLiteral("NEKA　Ver.10.0　学習画面"));
  QCOMPARE(f->client()->size(), QSize(twips(15000), twips(8820)));
  const QList<QPair<QLabel*, QString>> captions{
      {f->Label6, QStringLiteral("問題番号")}, {f->Label7, QStringLiteral("番号")},
      {f->Label13, QStringLiteral("半角入力")}, {f->Label8, QStringLiteral("氏名")},
      {f->Label4, QStringLiteral("得点")},     {f->Label5, QStringLiteral("問題数")},
      {f->Label12, QStringLiteral("経過時間")}, {f->Label1, QStringLiteral("[解答]")},
      {f->Label3, QStringLiteral("正誤のメッセージ")}, {f->Label10, QStringLiteral("図形ファイル名")},
      {f->Label2, QStringLiteral("[解説]")},
      {f->Label9, QStringLiteral("解答入力後は入力完了ボタンをクリックしてください。または，[Enter]キーを押してください。")},
      {f->Label14, QString()},
  };
  for (const auto& [label, caption] : captions) QCOMPARE(label->text(), caption);
  QCOMPARE(f->Command1->text(), QStringLiteral("入力完了"));
  // Command1 is the default button, the one Enter in a dialog-style form would press.
  QVERIFY(f->Command1->isDefault());
  // The clock reads 0:0:0 before any time has passed.
  QCOMPARE(f->Label11->text(), QStringLiteral("0:0:0"));
  // Line1 is checked only for existence.
  QVERIFY(f->findChild<QWidget*>(QStringLiteral("Line1")));

  const QList<QPair<QWidget*, QString>> fonts{{f->Text2, QStringLiteral("ＭＳ 明朝")},
                                              {f->Text3, QStringLiteral("ＭＳ ゴシック")},
                                              {f->Text4, QStringLiteral("ＭＳ 明朝")}};
  for (const auto& [w, family] : fonts) {
    QCOMPARE(w->font().family(), family);
    QCOMPARE(w->font().pointSizeF(), 14.25);
    QVERIFY(w->font().bold());
  }
  // The title picture until the first figure.
  QCOMPARE(f->Image1->fileName(), QStringLiteral(":/neka/title.png"));
  QVERIFY(!f->Image1->image().isNull());
}

void TestForm14::menus() {
  Harness h;
  Form14* f = openStudy(h);
  QStringList bar;
  for (QAction* a : f->menuBar()->actions()) bar << a->text();
  QCOMPARE(bar, QStringList({"ファイル(&F)", "次へ(&N)", "図形拡大", "結果表示", "フォント"}));

  // Each item becomes "text|shortcut", or "-" for a separator; nothing after the bar means no
  // shortcut.
  auto items = [](QMenu* m) {
    QStringList out;
    for (QAction* a : m->actions())
      out << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char('|') + a->shortcut().toString());
    return out;
  };
  QCOMPARE(items(f->mnufile),
           QStringList({"開く(&O)|Ctrl+O", "-", "印刷(&p)|Ctrl+P", "印刷設定(&S)|", "-", "終了(&E)|Ctrl+E"}));
  QCOMPARE(items(f->mnukekkat), QStringList({"結果画面表示|Ctrl+H", "成績印刷|Ctrl+S"}));
  QCOMPARE(items(f->font), QStringList({"問題文のフォント|", "解答のフォント|", "解説のフォント|"}));
  // These object names must exist as actions, including the separators, so lookups by name keep
  // working.
  for (const char* name : {"mnufile", "mnuopene", "mnudummy", "mnuprint", "mnusettei", "mnudummy2", "mnuend", "next",
                           "kakudai", "mnukekkat", "mnukekka", "seisekiprint", "font", "monfont", "kaifont",
                           "kaisetufont"})
    QVERIFY2(f->findChild<QAction*>(QString::fromLatin1(name)), name);
}

void TestForm14::loadOpensSoundsAndStartsClock() {
  Harness h;
  PathSoundSystem sounds;
  h.services.sounds = &sounds;
  h.clock.set(8, 30, 15);
  // studyPos is set to 7 beforehand to show that loading the screen resets it to 1.
  h.m.studyPos = 7;
  Form14* f = openStudy(h);
  const QString dir = h.services.appDir + QDir::separator();
  // The five sounds are opened from the application folder, in this order, as soon as the screen
  // loads.
  QCOMPARE(sounds.opened, QStringList({dir + "seikaik.wav", dir + "matigai.wav", dir + "taihenk.wav",
                                       dir + "yokuk.wav", dir + "mousukosik.wav"}));
  QCOMPARE(h.m.studyPos, 1);
  QCOMPARE(h.m.pressNo, 1);
  // 08:30:15 is 8 × 3600 + 30 × 60 + 15 = 30615 seconds.
  QCOMPARE(h.m.startSeconds, 8 * 3600 + 30 * 60 + 15);
  QVERIFY(f->Timer1->isActive());
  QCOMPARE(f->Timer1->interval(), 100);
}

// The label shows hours, minutes and seconds with no zero padding: 9:00:00 to 9:03:07 reads 0:3:7.
// QTRY waits because the label only changes on a timer tick.
void TestForm14::timerShowsElapsedTime() {
  Harness h;
  h.clock.set(9, 0, 0);
  Form14* f = openStudy(h);
  h.clock.set(9, 3, 7);
  QTRY_COMPARE(f->Label11->text(), QStringLiteral("0:3:7"));
  h.clock.set(10, 0, 5);
  // 9:00:00 to 10:00:05 is 3605 seconds, shown as 1:0:5 and leaving elapsedHours at 1.
  QTRY_COMPARE(f->Label11->text(), QStringLiteral("1:0:5"));
  QCOMPARE(h.m.elapsedHours, 1);
}

// Key and modifiers are stored as ints and cast back in the test.
void TestForm14::enterSubmits_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("answer, Return") << "Text3" << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("answer, keypad Enter") << "Text3" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  QTest::newRow("student number") << "Text8" << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("name") << "Text9" << int(Qt::Key_Return) << int(Qt::NoModifier);
}

void TestForm14::enterSubmits() {
  QFETCH(QString, box);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  Harness h;
  Form14* f = openStudy(h);
  auto* edit = f->findChild<QLineEdit*>(box);
  QSignalSpy clicked(f->Command1, &QPushButton::clicked);
  // Return or keypad Enter in any of these line edits must click Command1 exactly once.
  QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(clicked.size(), 1);
  // Before any file is opened the key is empty, as is the guard's last key:
  // the submission is refused.
  QCOMPARE(h.dialogs.messages().size(), 1);
  // The refusal message is shown with an empty title.
  QCOMPARE(h.dialogs.asked[0].title, QString());
}

void TestForm14::inputMethodConfirmDoesNotSubmit() {
  Harness h;
  Form14* f = openStudy(h, 2);
  h.dialogs.fileAnswers << writeSet(h, QStringLiteral("a.nek"), QStringLiteral("clrt.jpg"));
  f->mnuopene->trigger();
  QSignalSpy clicked(f->Command1, &QPushButton::clicked);

  // Typing with an input method: the conversion is confirmed, no submission.
  preedit(f->Text3, QStringLiteral("こたえ"));
  commit(f->Text3, QStringLiteral("答"));
  QCOMPARE(f->Text3->text(), QStringLiteral("答"));
  QCOMPARE(clicked.size(), 0);

  // An Enter that reaches the box while a conversion is open is the input
  // method's, not a submission.
  preedit(f->Text3, QStringLiteral("え"));
  QTest::keyClick(f->Text3, Qt::Key_Return);
  QCOMPARE(clicked.size(), 0);
  // Committing an empty string closes the conversion without changing the confirmed text.
  commit(f->Text3, QString());
  QCOMPARE(f->Text3->text(), QStringLiteral("答"));

  // With the conversion done, Enter submits.
  QTest::keyClick(f->Text3, Qt::Key_Return);
  QCOMPARE(clicked.size(), 1);
  QCOMPARE(f->Text5->text(), QStringLiteral("正解です"));
  // The first correct submission plays only seikaik.wav.
  QCOMPARE(h.sounds.played(), QStringList{QStringLiteral("seikaik.wav")});
}

void TestForm14::shortcutsFromAnswerBox() {
  Harness h;
  Form14* f = openStudy(h);
  f->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f));
  f->Text3->setFocus();
  // The spies count triggers of the result and print actions while the answer box holds focus.
  QSignalSpy result(f->mnukekka, &QAction::triggered);
  QSignalSpy print(f->seisekiprint, &QAction::triggered);
  QTest::keyClick(f->Text3, Qt::Key_H, Qt::ControlModifier);
  QTest::keyClick(f->Text3, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(result.size(), 1);
  QCOMPARE(print.size(), 1);
  QTest::keyClick(f->Text3, Qt::Key_O, Qt::ControlModifier);
  QCOMPARE(h.dialogs.asked.size(), 1);
  QCOMPARE(h.dialogs.asked[0].kind, QStringLiteral("open"));
  // Ctrl+O opens a file dialog, which the stub records with kind "open" and these flags.
  QCOMPARE(h.dialogs.asked[0].flags, 0x1800);
}

// Keys a text box has a use of its own for (Ctrl+E moves a line edit's
// cursor to the end) still reach the menu.
void TestForm14::shortcutsWinOverTextBoxes_data() {
  QTest::addColumn<QString>("box");
  for (const char* box : {"Text3", "Text8", "Text9", "Text6", "Text2", "Text4"}) QTest::newRow(box) << box;
}

void TestForm14::shortcutsWinOverTextBoxes() {
  QFETCH(QString, box);
  Harness h;
  Form14* f = openStudy(h);
  f->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f));
  // The box is looked up by object name, so a renamed field makes the test fail here.
  auto* w = f->findChild<QWidget*>(box);
  w->setFocus();
  QVERIFY(w->hasFocus());
  QSignalSpy end(f->mnuend, &QAction::triggered);
  QSignalSpy print(f->mnuprint, &QAction::triggered);
  QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(print.size(), 1);
  QTest::keyClick(w, Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(end.size(), 1);
  // Ctrl+E reaches 終了, which asks the harness to quit once.
  QCOMPARE(h.quitCalls, 1);
}

// The counts are shown, not typed: typing 13 and 13 cannot raise a score.
void TestForm14::countBoxesTakeNoTyping() {
  Harness h;
  Form14* f = openStudy(h, 2);
  h.dialogs.fileAnswers << writeSet(h, QStringLiteral("a.nek"), QStringLiteral("clrt.jpg"));
  f->mnuopene->trigger();
  // A wrong answer to the single question leaves a score of 0 out of 1.
  commit(f->Text3, QStringLiteral("違"));
  f->Command1->click();
  QCOMPARE(f->Text5->text(), QStringLiteral("誤りです"));
  QCOMPARE(f->Text6->text(), QStringLiteral("0"));
  QCOMPARE(f->Text7->text(), QStringLiteral("1"));
  f->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f));
  for (QLineEdit* box : {f->Text6, f->Text7}) {
    QVERIFY(box->isReadOnly());
    // The boxes still take Tab focus even though they cannot be edited.
    QVERIFY(box->focusPolicy() & Qt::TabFocus);
    box->setFocus();
    QVERIFY(box->hasFocus());  // still there to read and copy
    // End, Backspace and 13 are tried in turn; a read-only box ignores all of them.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("13"));
    // No input method writes there either.
    QVERIFY(!box->testAttribute(Qt::WA_InputMethodEnabled));
  }
  QCOMPARE(f->Text6->text(), QStringLiteral("0"));
  QCOMPARE(f->Text7->text(), QStringLiteral("1"));
}

// A figure that cannot be loaded empties the figure area and the figure
// window instead of leaving the previous question's figure.
void TestForm14::missingFigureEmptiesPictures() {
  Harness h;
  QImage img(30, 20, QImage::Format_RGB32);
  img.fill(Qt::blue);
  QVERIFY(img.save(h.path(QStringLiteral("river.jpg")), "JPEG"));
  neka::test::writeFile(h.path(QStringLiteral("broken.bmp")), QByteArray("BM not a picture"));
  QByteArray bytes;
  // Four records are written: a real JPEG, a file that does not exist, the JPEG again, and a file
  // with a BMP-like start that is not a picture.
  for (const char* figure : {"river.jpg", "tokei.bmp", "river.jpg", "broken.bmp"}) {
    MondaiRecord r;
    r.mondaibango = QStringLiteral("1");
    r.mondaibun = QStringLiteral("問題");
    r.kaitou = QStringLiteral("答");
    r.zukeifile = QString::fromLatin1(figure);
    bytes += r.toBytes();
  }
  neka::test::writeFile(h.path(QStringLiteral("a.nek")), bytes);
  Form14* f = openStudy(h, 2);
  h.dialogs.fileAnswers << h.path(QStringLiteral("a.nek"));
  f->mnuopene->trigger();
  QVERIFY(!f->Image1->image().isNull());
  f->kakudai->trigger();
  Form15* w = f->figureWindow();
  QVERIFY(!w->Image1->image().isNull());

  // Question 2's figure is missing: both pictures are empty.
  f->next->trigger();
  // The figure name is padded in its field, so it is trimmed before the comparison.
  QCOMPARE(f->Text10->text().trimmed(), QStringLiteral("tokei.bmp"));
  QVERIFY(f->Image1->image().isNull());
  QVERIFY(w->Image1->image().isNull());
  f->kakudai->trigger();
  QVERIFY(w->isVisible());
  QVERIFY(w->Image1->image().isNull());

  // Question 3 shows its figure again; question 4's is not a picture.
  f->next->trigger();
  QVERIFY(!f->Image1->image().isNull());
  f->kakudai->trigger();
  QVERIFY(!w->Image1->image().isNull());
  f->next->trigger();
  QVERIFY(f->Image1->image().isNull());
  f->kakudai->trigger();
  QVERIFY(w->Image1->image().isNull());

  // A new set whose first figure is missing: the picture is emptied too.
  neka::test::writeFile(h.path(QStringLiteral("b.nek")), bytes.mid(MondaiRecord::kRecordLength));
  f->next->trigger();  // past the end: clrt.jpg, which is not there
  h.dialogs.fileAnswers << h.path(QStringLiteral("a.nek"));
  // Reopening a.nek first puts a picture back, so the check after b.nek shows that loading emptied
  // it rather than it already being empty.
  f->mnuopene->trigger();
  QVERIFY(!f->Image1->image().isNull());
  h.dialogs.fileAnswers << h.path(QStringLiteral("b.nek"));
  f->mnuopene->trigger();
  QCOMPARE(h.m.questionCount, 3);
  QVERIFY(f->Image1->image().isNull());
}

void TestForm14::neverWrittenRecordShowsEmptyBoxes() {
  // A gap left by writing past the end holds zero bytes; its fields read as
  // NUL characters, which the boxes show as empty, as a text box does.
  Harness h;
  const QString path = writeSet(h, QStringLiteral("gap.nek"), QStringLiteral("clrt.jpg"));
  QByteArray bytes = neka::test::readFile(path);
  // One all-zero record is appended after the real one.
  bytes += QByteArray(MondaiRecord::kRecordLength, '\0');
  neka::test::writeFile(path, bytes);
  // A second zero record goes in front and the file is rewritten, giving zero, real, zero: three
  // records.
  bytes.prepend(QByteArray(MondaiRecord::kRecordLength, '\0'));
  neka::test::writeFile(path, bytes);
  Form14* f = openStudy(h, 2);
  h.dialogs.fileAnswers << path;
  f->mnuopene->trigger();
  QCOMPARE(h.m.questionCount, 3);
  // The first record is the zero one, so its number shows as empty.
  QCOMPARE(f->Label14->text(), QString());
  QCOMPARE(f->Text2->toPlainText(), QString());
  // The guard still tells the first question from no question at all.
  commit(f->Text3, QStringLiteral("x"));
  f->Command1->click();
  // A submission on the zero record is not refused, even though its key reads empty.
  QVERIFY(!h.dialogs.messages().contains(judgetext::Refused));
  // Two steps move past the real record to the trailing zero one.
  f->next->trigger();
  f->next->trigger();
  QCOMPARE(f->Text2->toPlainText(), QString());
  QCOMPARE(f->Text10->text(), QString());
  commit(f->Text3, QStringLiteral("答"));
  f->Command1->click();
  // The explanation built for a zero record carries no NUL characters.
  QVERIFY(!f->Text4->toPlainText().contains(QChar(0)));
}

void TestForm14::closeThroughFrameClosesSounds() {
  Harness h;
  // A QPointer is used because the form is deleted after closing; QTRY waits for that.
  QPointer<Form14> f = openStudy(h);
  h.sounds.log.clear();
  QVERIFY(f->close());
  // The five sounds are closed in the order they were opened.
  QCOMPARE(h.sounds.log, QStringList({"close seikaik.wav", "close matigai.wav", "close taihenk.wav",
                                      "close yokuk.wav", "close mousukosik.wav"}));
  QTRY_VERIFY(f.isNull());
  QCOMPARE(h.quitCalls, 0);
}

void TestForm14::endClosesFirstSoundAndEnds() {
  Harness h;
  Form14* f = openStudy(h);
  h.sounds.log.clear();
  f->mnuend->trigger();
  // 終了 closes only the first sound before asking the harness to quit.
  QCOMPARE(h.sounds.log, QStringList{QStringLiteral("close seikaik.wav")});
  QCOMPARE(h.quitCalls, 1);
  QVERIFY(h.screens->ending());
  // No unload handling runs any more.
  f->close();
  // After ending, closing the window closes no further sounds.
  QCOMPARE(h.sounds.log.size(), 1);
}

void TestForm14::figureWindow() {
  Harness h;
  QImage img(30, 20, QImage::Format_RGB32);
  img.fill(Qt::blue);
  QVERIFY(img.save(h.path(QStringLiteral("fig.jpg")), "JPEG"));
  Form14* f = openStudy(h, 2);
  h.dialogs.fileAnswers << writeSet(h, QStringLiteral("a.nek"), QStringLiteral("fig.jpg"));
  f->mnuopene->trigger();
  QCOMPARE(f->Image1->fileName(), h.path(QStringLiteral("fig.jpg")));

  f->kakudai->trigger();
  Form15* w = f->figureWindow();
  QVERIFY(w);
  QVERIFY(w->isVisible());
  QVERIFY(w->isWindow());
  // The figure window has the study screen as its parent yet is its own top-level window.
  QCOMPARE(w->parentWidget(), f);
  QCOMPARE(w->windowTitle(), QStringLiteral("画像表示"));
  QCOMPARE(w->client()->size(), QSize(twips(11880), twips(8475)));
  QCOMPARE(w->Image1->geometry(), neka::twipsRect(480, 120, 11175, 8175));
  QCOMPARE(w->Image1->fileName(), h.path(QStringLiteral("fig.jpg")));
  const int screenWidth = w->screen()->geometry().width();
  // QRect::right() is inclusive, hence +1: a frame spanning x 0–1919 on a 1920-wide screen has
  // right() 1919.
  QCOMPARE(w->frameGeometry().right() + 1, screenWidth);
  const int top = w->pos().y();

  // Closing only hides it; 図形拡大 again shows the same window at the edge.
  w->close();
  QCoreApplication::processEvents();
  QCOMPARE(f->figureWindow(), w);
  f->kakudai->trigger();
  f->kakudai->trigger();
  QCOMPARE(f->figureWindow(), w);
  // Repeated 図形拡大 reuses the one window instead of creating another.
  QCOMPARE(f->findChildren<Form15*>().size(), 1);
  QCOMPARE(w->frameGeometry().right() + 1, screenWidth);
  QCOMPARE(w->pos().y(), top);

  // 次へ hides it.
  f->next->trigger();
  QVERIFY(!w->isVisible());
}

void TestForm14::fontChoice() {
  Harness h;
  Form14* f = openStudy(h);
  FontChoice c;
  c.name = QStringLiteral("ＭＳ ゴシック");
  c.size = 20;
  c.bold = false;
  c.italic = true;
  c.underline = true;
  c.strikeout = true;
  // An ARGB value compared below with Qt::red.
  c.color = 0xFFFF0000;
  h.dialogs.fontAnswers << c;
  f->kaisetufont->trigger();
  QCOMPARE(h.dialogs.asked.last().kind, QStringLiteral("font"));
  // The font dialog is asked once, with kind "font" and these flags.
  QCOMPARE(h.dialogs.asked.last().flags, 259);
  const QFont font = f->Text4->font();
  QCOMPARE(font.family(), QStringLiteral("ＭＳ ゴシック"));
  QCOMPARE(font.pointSizeF(), 20.0);
  QVERIFY(!font.bold() && font.italic() && font.underline() && font.strikeOut());
  QCOMPARE(f->Text4->palette().color(QPalette::Text), QColor(Qt::red));
  // The other fields keep theirs.
  QCOMPARE(f->Text2->font().family(), QStringLiteral("ＭＳ 明朝"));
  QCOMPARE(f->Text3->font().family(), QStringLiteral("ＭＳ ゴシック"));
  QVERIFY(f->Text3->font().bold());

  c.name = QStringLiteral("ＭＳ 明朝");
  c.color = 0xFF0000FF;
  h.dialogs.fontAnswers << c;
  // 解答のフォント applies to Text3, the answer box, including its colour.
  f->kaifont->trigger();
  QCOMPARE(f->Text3->font().family(), QStringLiteral("ＭＳ 明朝"));
  QCOMPARE(f->Text3->palette().color(QPalette::Text), QColor(Qt::blue));
}

void TestForm14::fontCancelLeavesField() {
  Harness h;
  Form14* f = openStudy(h);
  const QFont before = f->Text2->font();
  const QColor colour = f->Text2->palette().color(QPalette::Text);
  // Neither the font nor the text colour changes.
  f->monfont->trigger();  // no answer queued: Cancel
  QCOMPARE(f->Text2->font(), before);
  QCOMPARE(f->Text2->palette().color(QPalette::Text), colour);
}

QTEST_MAIN(TestForm14)
#include "test_form14.moc"
