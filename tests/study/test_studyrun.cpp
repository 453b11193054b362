// A drill without the screen: loading question files, the submission guard,
// 次へ and the elapsed time, against a recording view.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "platform/clock.h"
#include "platform/commondialog.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "questionbank/mondairecord.h"
#include "study/studyrun.h"
#include "support/files.h"

using namespace neka;

namespace {

// Appends half-width blanks up to width, the shape in which the loaded fields reach the view and
// the table.
QString pad(const QString& s, int width) { return s + QString(width - s.size(), QLatin1Char(' ')); }

// The screen as plain fields; every call is logged in order.
class RecordingView final : public StudyView {
 public:
  // Every field starts as a null string, so a test can tell a box that was never set from one that
  // was set to empty text.
  QString number, text, figureName, answer, feedback, verdict, count, position, elapsed, picture;
  QStringList log;

  // The shown number is what the submission guard keys on; after a judgement pressKeys holds this
  // text.
  QString questionNumber() const override { return number; }
  void setQuestionNumber(const QString& t) override {
    number = t;
    log << QStringLiteral("number");
  }
  void setQuestionText(const QString& t) override {
    text = t;
    log << QStringLiteral("text");
  }
  void setFigureName(const QString& t) override {
    figureName = t;
    log << QStringLiteral("figureName");
  }
  // Only the file name goes into the log, so the expected logs do not depend on the temporary
  // folder.
  bool loadFigure(const QString& path) override {
    log << QStringLiteral("load ") + QFileInfo(path).fileName();
    // As the screen does: a figure that cannot be loaded empties the area.
    picture = QFileInfo(path).isFile() ? path : QString();
    return !picture.isEmpty();
  }
  void hideFigureWindow() override { log << QStringLiteral("hide"); }
  void showScreen() override { log << QStringLiteral("show"); }
  void focusAnswer() override { log << QStringLiteral("focus"); }
  QString answerText() const override { return answer; }
  void setAnswerText(const QString& t) override { answer = t; }
  void setFeedback(const QString& t) override { feedback = t; }
  void setVerdict(const QString& t) override { verdict = t; }
  void setCorrectCountText(const QString& t) override { count = t; }
  void setPositionText(const QString& t) override { position = t; }
  void setElapsedText(const QString& t) override { elapsed = t; }
  void playRight() override { log << QStringLiteral("right"); }
  void playWrong() override { log << QStringLiteral("wrong"); }
};

// The answer falls back to 答i only when it is null; the {} default is null, while an empty but
// non-null string would be stored as given. A null figure argument gives a record with no figure
// name.
MondaiRecord question(int i, const QString& answer = {}, const QString& alternative = {},
                      const QString& figure = QStringLiteral("fig.bmp")) {
  MondaiRecord r;
  r.mondaibango = QStringLiteral("Q%1").arg(i);
  r.mondaibun = QStringLiteral("問題文%1").arg(i);
  r.kaitou = answer.isNull() ? QStringLiteral("答%1").arg(i) : answer;
  r.betukaitou = alternative;
  r.kaisetu = QStringLiteral("解説%1").arg(i);
  r.zukeifile = figure;
  return r;
}

// One program's worth of study state around a recording view.
struct Fixture : neka::test::TempWorkFolder {
  Module1 m;
  ScriptedDialogs dialogs;
  // The clock starts at 9:00:00, which sets startSeconds when the fixture is built.
  FixedClock clock{QStringLiteral("9:00:00")};
  // timer is declared before random, so the lambda reads a counter that is already set; each
  // re-seed then takes the next value from 1 upward.
  std::uint64_t timer = 1;
  MixingRandom random{99, [this] { return timer++; }};
  RecordingView view;
  // run holds references to m, dialogs, clock, random and view. It must be declared after all of
  // them, so that they exist before it is built.
  StudyRun run{m, dialogs, clock, random, view};
  CommonDialog dialog{dialogs};

  // start runs as the screen would on load, and the log is then cleared so that each test sees
  // only its own calls.
  Fixture() {
    run.start();
    view.log.clear();
  }

  // The records are written back to back with no header. An empty path is returned when the file
  // cannot be created.
  QString writeSet(const QString& name, const QList<MondaiRecord>& records) {
    QFile f(path(name));
    if (!f.open(QIODevice::WriteOnly)) return {};
    for (const MondaiRecord& r : records) f.write(r.toBytes());
    return path(name);
  }
  QString writeSet(const QString& name, int n) {
    QList<MondaiRecord> records;
    for (int i = 1; i <= n; ++i) records << question(i);
    return writeSet(name, records);
  }
  // 開く with the given dialog answer.
  void open(const std::optional<QString>& answer) {
    // The queued reply answers the next file dialog; std::nullopt stands for the dialog being
    // cancelled.
    dialogs.fileAnswers << answer;
    run.open(dialog);
  }
};

}  // namespace

class TestStudyRun : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void screenLoadStartsRun();
  void load_data();
  void load();
  void loadShowsFirstQuestionAsRead();
  void openDialogRequest();
  void cancelChangesNothing();
  void emptyFileRefused();
  void smallerSetLeavesNothingOfTheLarger();
  void oversizedFileRefused_data();
  void oversizedFileRefused();
  void secondOpenStartsAfresh_data();
  void secondOpenStartsAfresh();
  void missingFigure_data();
  void missingFigure();
  void figureNamesStayInFolder_data();
  void figureNamesStayInFolder();
  void unreadableFile();

  void refusedBeforeAnyFile();
  void judgedOncePerQuestion();
  void lengthMessageBeforeVerdict();
  void blankAnswerStillRecorded();
  void cutValuesStayInTable();
  void guardPastItsRoom();

  void nextToTheEnd();
  void refusedPastTheEnd();
  void nextPastTheOrderList();
  void elapsedTime();
  void elapsedAcrossMidnight();
};

// start resets the position and the guard counter to 1, and takes the start time from the clock:
// 10:00:00 gives 36000 seconds.
void TestStudyRun::screenLoadStartsRun() {
  Fixture f;
  f.m.studyPos = 9;
  f.m.pressNo = 4;
  f.clock.set(10, 0, 0);
  f.run.start();
  QCOMPARE(f.m.studyPos, 1);
  QCOMPARE(f.m.pressNo, 1);
  QCOMPARE(f.m.startSeconds, 36000);
  QCOMPARE(f.view.elapsed, QStringLiteral("0:0:0"));
}

// Mode 1 is labelled random and mode 2 sequential. The sizes run from a single record up to 199.
void TestStudyRun::load_data() {
  QTest::addColumn<short>("mode");
  QTest::addColumn<int>("n");
  for (short mode : {short(1), short(2)})
    for (int n : {1, 3, 57, 199})
      QTest::addRow("%s %d", mode == 1 ? "random" : "sequential", n) << mode << n;
}

void TestStudyRun::load() {
  QFETCH(short, mode);
  QFETCH(int, n);
  Fixture f;
  f.m.studyMode = mode;
  f.m.correctCount = 5;
  // A leftover question just past the new set, to check that loading clears it.
  f.m.table.mondaibun[std::size_t(n) + 1] = QStringLiteral("old");
  f.clock.set(10, 20, 30);
  f.open(f.writeSet(QStringLiteral("set.nek"), n));

  QCOMPARE(f.m.questionCount, n);
  // currentRecord ends at n + 2; for 199 records that is 201.
  QCOMPARE(f.m.currentRecord, n + 2);
  QCOMPARE(f.m.correctCount, 0);
  QCOMPARE(f.m.startSeconds, 10 * 3600 + 20 * 60 + 30);
  QCOMPARE(f.m.questionFilePath, f.path(QStringLiteral("set.nek")));
  // Question texts are 800 characters wide, kept with their padding blanks.
  QCOMPARE(f.m.table.mondaibun[std::size_t(n)], pad(QStringLiteral("問題文%1").arg(n), 800));
  const MondaiRecord after = f.m.table.record(n + 1);
  for (const QString& field : {after.mondaibango, after.mondaibun, after.kaitou, after.betukaitou, after.kaisetu,
                               after.zukeifile})
    QVERIFY(field.isEmpty());

  std::vector<int> order(f.m.StudyOrder.begin() + 1, f.m.StudyOrder.begin() + 1 + n);
  // Only sequential mode keeps records in file order, but both modes must hold each of 1 to n
  // once, with slot n + 1 left at 0.
  if (mode != 1) {
    for (int i = 0; i < n; ++i) QCOMPARE(order[std::size_t(i)], i + 1);
  }
  std::sort(order.begin(), order.end());
  for (int i = 0; i < n; ++i) QCOMPARE(order[std::size_t(i)], i + 1);
  QCOMPARE(f.m.StudyOrder[std::size_t(n) + 1], 0);
  // The score boxes show the fresh counts.
  QCOMPARE(f.view.count, QStringLiteral("0"));
  QCOMPARE(f.view.position, QStringLiteral("0"));
}

// Showing the first question sets the number, the text and the figure name, then hides and shows
// the figure window, then loads the picture and focuses the answer box, in that order.
void TestStudyRun::loadShowsFirstQuestionAsRead() {
  Fixture f;
  f.m.studyMode = 2;
  QImage(8, 8, QImage::Format_RGB32).save(f.path(QStringLiteral("fig.bmp")), "BMP");
  f.open(f.writeSet(QStringLiteral("set.nek"), 3));
  // The stored number as read, with its filling blanks.
  QCOMPARE(f.view.number, pad(QStringLiteral("Q1"), 10));
  QCOMPARE(f.view.text, pad(QStringLiteral("問題文1"), 800));
  QCOMPARE(f.view.figureName, pad(QStringLiteral("fig.bmp"), 40));
  QCOMPARE(f.view.picture, f.path(QStringLiteral("fig.bmp")));
  QCOMPARE(f.view.log, QStringList({"number", "text", "figureName", "hide", "show", "load fig.bmp", "focus"}));
  // Boxes for the answer and the judgement are left alone; the counts
  // start afresh.
  QVERIFY(f.view.answer.isNull() && f.view.verdict.isNull());
  QCOMPARE(f.view.count, QStringLiteral("0"));
  QCOMPARE(f.view.position, QStringLiteral("0"));
}

// The open request is checked by kind, filter text and flags exactly as passed.
void TestStudyRun::openDialogRequest() {
  Fixture f;
  f.open(std::nullopt);
  QCOMPARE(f.dialogs.asked.size(), 1);
  QCOMPARE(f.dialogs.asked[0].kind, QStringLiteral("open"));
  QCOMPARE(f.dialogs.asked[0].text, QStringLiteral("nekﾌｧｲﾙ(*.nek)|*.nek"));
  QCOMPARE(f.dialogs.asked[0].flags, 0x1800);
}

// After some progress, a cancelled open must leave every part of the run and the view log as it
// was, even with the clock moved on.
void TestStudyRun::cancelChangesNothing() {
  Fixture f;
  f.m.studyMode = 1;
  f.open(f.writeSet(QStringLiteral("a.nek"), 4));
  f.run.next();
  f.view.answer = QStringLiteral("x");
  f.run.submit();
  const Module1 before = f.m;
  const QStringList log = f.view.log;
  f.clock.set(11, 0, 0);
  f.open(std::nullopt);
  QCOMPARE(f.m.questionFilePath, before.questionFilePath);
  QCOMPARE(f.m.StudyOrder, before.StudyOrder);
  QCOMPARE(f.m.studyPos, before.studyPos);
  QCOMPARE(f.m.pressNo, before.pressNo);
  QCOMPARE(f.m.startSeconds, before.startSeconds);
  QCOMPARE(f.m.questionCount, before.questionCount);
  QCOMPARE(f.m.correctCount, before.correctCount);
  QCOMPARE(f.m.table.mondaibun, before.table.mondaibun);
  QCOMPARE(f.view.log, log);
}

// Each refused file costs two dialogs, the open and the error message, so two tries add four.
// studyPos stays at 2 from the one next.
void TestStudyRun::emptyFileRefused() {
  Fixture f;
  f.m.studyMode = 1;
  f.open(f.writeSet(QStringLiteral("a.nek"), 3));
  f.run.next();
  f.view.answer = QStringLiteral("x");
  f.run.submit();
  const Module1 before = f.m;
  const QStringList log = f.view.log;
  const RecordingView view = f.view;
  const int asked = int(f.dialogs.asked.size());

  // No records at all, or only a piece shorter than one record.
  const QString empty = f.writeSet(QStringLiteral("empty.nek"), 0);
  QFile piece(f.path(QStringLiteral("piece.nek")));
  QVERIFY(piece.open(QIODevice::WriteOnly));
  piece.write(QByteArray(600, ' '));
  piece.close();
  for (const QString& file : {empty, piece.fileName()}) {
    f.clock.set(12, 0, 0);
    f.open(file);
    QCOMPARE(f.dialogs.asked.last().kind, QStringLiteral("message"));
    QCOMPARE(f.dialogs.asked.last().text,
             QStringLiteral("この問題ファイルには問題が入っていません。別の問題ファイルを開いてください。"));
    QCOMPARE(f.dialogs.asked.last().title, QStringLiteral("読込エラー"));
    // The run goes on as it was.
    QCOMPARE(f.m.questionFilePath, before.questionFilePath);
    QCOMPARE(f.m.currentRecord, before.currentRecord);
    QCOMPARE(f.m.questionCount, 3);
    QCOMPARE(f.m.correctCount, before.correctCount);
    QCOMPARE(f.m.studyPos, 2);
    QCOMPARE(f.m.pressNo, before.pressNo);
    QCOMPARE(f.m.startSeconds, before.startSeconds);
    QCOMPARE(f.m.StudyOrder, before.StudyOrder);
    QCOMPARE(f.m.table.mondaibun, before.table.mondaibun);
    QCOMPARE(f.view.log, log);
    QCOMPARE(f.view.text, view.text);
    QCOMPARE(f.view.number, view.number);
  }
  QCOMPARE(int(f.dialogs.asked.size()), asked + 4);  // two dialogs, two messages
}

// A second set smaller than the first: nothing of the first stays reachable.
void TestStudyRun::smallerSetLeavesNothingOfTheLarger() {
  Fixture f;
  f.m.studyMode = 2;
  f.open(f.writeSet(QStringLiteral("big.nek"), 6));
  f.view.answer = QStringLiteral("答1");
  f.run.submit();
  QCOMPARE(f.view.count, QStringLiteral("1"));
  QCOMPARE(f.view.position, QStringLiteral("1"));

  QList<MondaiRecord> small;
  for (int i = 1; i <= 3; ++i) small << question(i, QStringLiteral("小%1").arg(i));
  f.open(f.writeSet(QStringLiteral("small.nek"), small));
  QCOMPARE(f.view.count, QStringLiteral("0"));
  QCOMPARE(f.view.position, QStringLiteral("0"));
  // No order slot past the three new records may still point into the larger set.
  for (int p = 4; p <= Module1::kOrderLast; ++p) QCOMPARE(f.m.StudyOrder[std::size_t(p)], 0);
  for (int row = 5; row <= QuestionTable::kLast; ++row) {
    const MondaiRecord r = f.m.table.record(row);
    QVERIFY(r.mondaibun.isEmpty() && r.kaitou.isEmpty() && r.zukeifile.isEmpty());
  }

  // Through the new set and past its end: position 4 shows no question of
  // the larger set, and answering there counts nothing.
  for (int i = 1; i <= 3; ++i) {
    f.view.answer = QStringLiteral("小%1").arg(i);
    f.run.submit();
    f.run.next();
  }
  // Three nexts move past the new set to position 4, where the number and the text are empty.
  QCOMPARE(f.m.studyPos, 4);
  QCOMPARE(f.view.number, QString());
  QCOMPARE(f.view.text, QString());
  QCOMPARE(f.m.correctCount, 3);
  // 答4 would be right for the old fourth record, but that record is gone, so the count stays at 3.
  f.view.answer = QStringLiteral("答4");
  f.run.submit();
  QCOMPARE(f.m.correctCount, 3);
  QCOMPARE(f.view.count, QStringLiteral("3"));
  QCOMPARE(f.view.position, QStringLiteral("3"));
}

// 200 records is one more than the largest set that loads; 260 is well past it.
void TestStudyRun::oversizedFileRefused_data() {
  QTest::addColumn<int>("n");
  QTest::newRow("200") << 200;
  QTest::newRow("260") << 260;
}

void TestStudyRun::oversizedFileRefused() {
  QFETCH(int, n);
  Fixture f;
  f.m.studyMode = 1;
  f.open(f.writeSet(QStringLiteral("small.nek"), 2));
  f.run.next();
  const Module1 before = f.m;
  const QStringList log = f.view.log;
  const QString big = f.writeSet(QStringLiteral("big.nek"), n);
  f.clock.set(12, 0, 0);
  f.open(big);

  QCOMPARE(f.dialogs.asked.last().kind, QStringLiteral("message"));
  QCOMPARE(f.dialogs.asked.last().title, QStringLiteral("読込エラー"));
  // The error message names 199 as the limit.
  QVERIFY(f.dialogs.asked.last().text.contains(QStringLiteral("199")));
  QCOMPARE(f.m.questionFilePath, before.questionFilePath);
  QCOMPARE(f.m.currentRecord, before.currentRecord);
  QCOMPARE(f.m.questionCount, 2);
  QCOMPARE(f.m.studyPos, 2);
  QCOMPARE(f.m.startSeconds, before.startSeconds);
  QCOMPARE(f.m.StudyOrder, before.StudyOrder);
  QCOMPARE(f.m.table.mondaibun, before.table.mondaibun);
  QCOMPARE(f.view.log, log);
  // The file itself is untouched and not held open.
  QFile file(big);
  QCOMPARE(file.size(), qint64(n) * MondaiRecord::kRecordLength);
  QVERIFY(file.remove());

  // The largest set that fits still loads.
  f.open(f.writeSet(QStringLiteral("max.nek"), 199));
  QCOMPARE(f.m.questionCount, 199);
  // 199 records give a currentRecord of 201, as n + 2 in load.
  QCOMPARE(f.m.currentRecord, 201);
}

void TestStudyRun::secondOpenStartsAfresh_data() {
  QTest::addColumn<short>("mode");
  QTest::newRow("random") << short(1);
  QTest::newRow("sequential") << short(2);
}

// After three nexts and submissions, the position and the guard counter are both at 4.
void TestStudyRun::secondOpenStartsAfresh() {
  QFETCH(short, mode);
  Fixture f;
  f.m.studyMode = mode;
  f.open(f.writeSet(QStringLiteral("a.nek"), 5));
  for (int i = 0; i < 3; ++i) {
    f.run.next();
    f.view.answer = QStringLiteral("x");
    f.run.submit();
  }
  QCOMPARE(f.m.studyPos, 4);
  QCOMPARE(f.m.pressNo, 4);

  QList<MondaiRecord> other;
  for (int i = 1; i <= 3; ++i) other << question(i, QStringLiteral("b%1").arg(i));
  f.view.log.clear();
  f.open(f.writeSet(QStringLiteral("b.nek"), other));
  // A second open puts the position and the guard counter back to 1, empties every guard key and
  // hides the figure window.
  QCOMPARE(f.m.studyPos, 1);
  QCOMPARE(f.m.pressNo, 1);
  QVERIFY(std::all_of(f.m.pressKeys.begin(), f.m.pressKeys.end(), [](const QString& k) { return k.isEmpty(); }));
  QVERIFY(f.view.log.contains(QStringLiteral("hide")));
  // The first question shown is record StudyOrder[1], whose stored number is padded to 10.
  const int r = f.m.StudyOrder[1];
  QCOMPARE(f.view.number, pad(QStringLiteral("Q%1").arg(r), 10));

  // The first answer of the new set is judged.
  f.view.answer = QStringLiteral("b%1").arg(r);
  f.run.submit();
  QCOMPARE(f.view.verdict, QStringLiteral("正解です"));
  QCOMPARE(f.view.position, QStringLiteral("1"));
}

// A focus call after the missing figure is expected only in random mode.
void TestStudyRun::missingFigure_data() {
  QTest::addColumn<short>("mode");
  QTest::addColumn<bool>("focus");
  QTest::newRow("random") << short(1) << true;
  QTest::newRow("sequential") << short(2) << false;
}

void TestStudyRun::missingFigure() {
  QFETCH(short, mode);
  Fixture f;
  f.m.studyMode = mode;
  QImage(8, 8, QImage::Format_RGB32).save(f.path(QStringLiteral("fig.bmp")), "BMP");
  f.open(f.writeSet(QStringLiteral("a.nek"), 2));
  QCOMPARE(f.view.picture, f.path(QStringLiteral("fig.bmp")));

  QList<MondaiRecord> other{question(1, {}, {}, QStringLiteral("none.bmp"))};
  f.view.log.clear();
  f.open(f.writeSet(QStringLiteral("b.nek"), other));
  // The question is shown and the missing figure is asked of the screen,
  // which empties its figure area.
  QCOMPARE(f.view.text, pad(QStringLiteral("問題文1"), 800));
  QCOMPARE(f.view.figureName, pad(QStringLiteral("none.bmp"), 40));
  QVERIFY(f.view.log.contains(QStringLiteral("load none.bmp")));
  QVERIFY(f.view.picture.isEmpty());
  QFETCH(bool, focus);
  QCOMPARE(f.view.log.contains(QStringLiteral("focus")), focus);
}

// Only a bare name that is found in the set's own folder loads, and trailing blanks are dropped.
// Parent paths, subfolders, absolute paths, "..", a blank name and a name of 40 NUL characters
// give no picture, even though out.bmp and sub/in.bmp exist.
void TestStudyRun::figureNamesStayInFolder_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("found");
  QTest::newRow("plain") << "fig.bmp" << true;
  QTest::newRow("trailing blanks") << "fig.bmp      " << true;
  QTest::newRow("blank") << "" << false;
  QTest::newRow("parent") << "../out.bmp" << false;
  QTest::newRow("backslash parent") << "..\\out.bmp" << false;
  QTest::newRow("sub folder") << "sub/in.bmp" << false;
  QTest::newRow("absolute") << "/tmp/out.bmp" << false;
  QTest::newRow("dots") << ".." << false;
  QTest::newRow("never written") << QString(40, QChar(0)) << false;
}

void TestStudyRun::figureNamesStayInFolder() {
  QFETCH(QString, name);
  Fixture f;
  // The set is written into sets, so the figures are looked for there and not in the folder above.
  QDir(f.tmp.path()).mkdir(QStringLiteral("sets"));
  QDir(f.tmp.path()).mkdir(QStringLiteral("sets/sub"));
  QImage img(8, 8, QImage::Format_RGB32);
  img.save(f.path(QStringLiteral("out.bmp")), "BMP");
  img.save(f.path(QStringLiteral("sets/fig.bmp")), "BMP");
  img.save(f.path(QStringLiteral("sets/sub/in.bmp")), "BMP");
  f.m.studyMode = 2;
  f.open(f.writeSet(QStringLiteral("sets/a.nek"), {question(1, {}, {}, name)}));
  QFETCH(bool, found);
  QCOMPARE(f.view.picture.isEmpty(), !found);
  if (found) QCOMPARE(f.view.picture, f.path(QStringLiteral("sets/fig.bmp")));

  // With a question folder set, figures are looked up there, whatever
  // folder is current.
  f.m.questionFolder = f.path(QStringLiteral("sets")) + QDir::separator();
  // The current folder is now the one holding out.bmp, which must still be out of reach.
  QDir::setCurrent(f.tmp.path());
  QCOMPARE(f.run.figurePathOf(1).isEmpty(), !found);
  if (found) QCOMPARE(f.run.figurePathOf(1), f.path(QStringLiteral("sets/fig.bmp")));
}

// A folder named like a set cannot be read. seqload then leaves the view alone and the question
// count at 0, while randomload only focuses the answer box.
void TestStudyRun::unreadableFile() {
  Fixture f;
  f.m.studyMode = 2;
  QDir(f.tmp.path()).mkdir(QStringLiteral("folder.nek"));
  f.m.questionFilePath = f.path(QStringLiteral("folder.nek"));
  f.run.seqload();
  QVERIFY(f.view.log.isEmpty());
  QCOMPARE(f.m.questionCount, 0);
  f.run.randomload();
  QCOMPARE(f.view.log, QStringList{QStringLiteral("focus")});
}

// With no set loaded, the first submission is refused with the message about pressing Enter, with
// an empty title. The guard counter stays at 1 and no verdict is shown.
void TestStudyRun::refusedBeforeAnyFile() {
  Fixture f;
  f.view.answer = QStringLiteral("x");
  f.run.submit();
  QCOMPARE(f.dialogs.asked.size(), 1);
  QCOMPARE(f.dialogs.asked[0].text,
           QStringLiteral("続けて[Enter]キーを押しています。メニューバーの[次へ]をクリックしてください。点はノーカウントします。"));
  QCOMPARE(f.dialogs.asked[0].title, QString());
  QCOMPARE(f.m.pressNo, 1);
  QVERIFY(f.view.verdict.isNull());
}

// A judgement stores the shown number as the guard key and moves the counter to 2. A second submit
// with the same number is refused with a message and counts nothing.
void TestStudyRun::judgedOncePerQuestion() {
  Fixture f;
  f.m.studyMode = 2;
  f.open(f.writeSet(QStringLiteral("a.nek"), 3));
  f.view.answer = QStringLiteral("答1");
  f.run.submit();
  QCOMPARE(f.view.verdict, QStringLiteral("正解です"));
  QCOMPARE(f.m.correctCount, 1);
  QCOMPARE(f.view.count, QStringLiteral("1"));
  QCOMPARE(f.view.position, QStringLiteral("1"));
  QCOMPARE(f.m.pressNo, 2);
  QCOMPARE(f.m.pressKeys[1], pad(QStringLiteral("Q1"), 10));

  f.run.submit();  // the same question again
  QCOMPARE(f.dialogs.messages().size(), 1);
  QCOMPARE(f.m.correctCount, 1);
  QCOMPARE(f.m.pressNo, 2);

  // Next clears the answer, the verdict and the feedback. The question number becomes the record
  // number, so the second question carries a new key.
  f.run.next();
  QCOMPARE(f.view.number, QStringLiteral("2"));  // the record number from now on
  QVERIFY(f.view.answer.isEmpty() && f.view.verdict.isEmpty() && f.view.feedback.isEmpty());
  QCOMPARE(f.view.count, QStringLiteral("1"));  // left alone by 次へ
  f.view.answer = QStringLiteral("答9");
  f.run.submit();
  QCOMPARE(f.view.verdict, QStringLiteral("誤りです"));
  QCOMPARE(f.view.position, QStringLiteral("2"));
  QCOMPARE(f.m.correctCount, 1);
  // One sound per judgement, in order: right for the first question, wrong for the second.
  QCOMPARE(f.view.log.filter(QRegularExpression(QStringLiteral("^(right|wrong)$"))),
           QStringList({"right", "wrong"}));
}

// "wxyz" is 4 characters, matching neither 2 nor 3. The length warning comes first, and the wrong
// verdict and its sound follow it whatever the dialog returns.
void TestStudyRun::lengthMessageBeforeVerdict() {
  Fixture f;
  f.m.studyMode = 2;
  f.open(f.writeSet(QStringLiteral("a.nek"), {question(1, QStringLiteral("ab"), QStringLiteral("xyz"))}));
  f.view.answer = QStringLiteral("wxyz");
  f.dialogs.messageAnswers << false;  // Cancel makes no difference
  f.run.submit();
  QCOMPARE(f.dialogs.asked.last().text, QStringLiteral("入力した文字数が違います"));
  QCOMPARE(f.dialogs.asked.last().title, QStringLiteral("誤り警告"));
  QCOMPARE(f.view.verdict, QStringLiteral("誤りです"));
  QCOMPARE(f.view.log.last(), QStringLiteral("wrong"));
}

// An answer field of a single blank is not judged: no verdict and no message. The guard still
// moves to 2, so a repeat submit is refused.
void TestStudyRun::blankAnswerStillRecorded() {
  Fixture f;
  f.m.studyMode = 2;
  f.open(f.writeSet(QStringLiteral("a.nek"), {question(1, QStringLiteral(" "))}));
  f.view.answer = QStringLiteral("x");
  f.run.submit();
  QVERIFY(f.view.verdict.isNull());
  QVERIFY(f.dialogs.asked.size() == 1);  // only the open dialog
  QCOMPARE(f.m.pressNo, 2);
  f.run.submit();
  QCOMPARE(f.dialogs.messages().size(), 1);  // refused
}

// After judging, row 1 holds the cut answer and the cut alternative without padding; the double
// blank cuts "x  y" to "x". Row 2 has not been judged and keeps its 50-wide field.
void TestStudyRun::cutValuesStayInTable() {
  Fixture f;
  f.m.studyMode = 2;
  f.open(f.writeSet(QStringLiteral("a.nek"),
                    {question(1, QStringLiteral("ab cd ef gh"), QStringLiteral("x  y")), question(2)}));
  f.view.answer = QStringLiteral("ab cd ef");
  f.run.submit();
  QCOMPARE(f.m.table.kaitou[1], QStringLiteral("ab cd ef"));
  QCOMPARE(f.m.table.betukaitou[1], QStringLiteral("x"));
  QCOMPARE(f.m.table.kaitou[2], pad(QStringLiteral("答2"), 50));
}

// Every submission carries a different number, so every one is judged, and the guard counter must
// stay between 1 and kPressLast + 1 throughout.
void TestStudyRun::guardPastItsRoom() {
  Fixture f;
  f.m.studyMode = 2;
  f.open(f.writeSet(QStringLiteral("a.nek"), 1));
  // 250 submissions with a new key each: every one is judged.
  f.view.answer = QStringLiteral("xx");
  for (int i = 1; i <= 250; ++i) {
    f.view.number = QString::number(i);
    f.run.submit();
    QVERIFY(f.m.pressNo >= 1 && f.m.pressNo <= Module1::kPressLast + 1);
  }
  QCOMPARE(f.dialogs.messages().size(), 0);
  QCOMPARE(f.view.log.count(QStringLiteral("wrong")), 250);
  // The same key again is still refused, a new one judged.
  f.run.submit();
  QCOMPARE(f.dialogs.messages().size(), 1);
  f.view.number = QStringLiteral("x");
  f.run.submit();
  QCOMPARE(f.view.log.count(QStringLiteral("wrong")), 251);
}

// Two records; the second has no figure name.
void TestStudyRun::nextToTheEnd() {
  Fixture f;
  f.m.studyMode = 2;
  QImage(8, 8, QImage::Format_RGB32).save(f.path(QStringLiteral("clrt.jpg")), "JPEG");
  f.open(f.writeSet(QStringLiteral("a.nek"), {question(1), question(2, {}, {}, QString())}));
  f.run.next();
  QCOMPARE(f.dialogs.messages().size(), 0);
  QCOMPARE(f.view.number, QStringLiteral("2"));
  QCOMPARE(f.view.figureName, pad(QString(), 40));  // a blank name is not replaced
  f.view.answer = QStringLiteral("答2");
  f.run.submit();

  f.view.log.clear();
  // The next past the last question shows the end message and row 0. Here the focus comes right
  // after the number, earlier than when a question is shown.
  f.run.next();
  QCOMPARE(f.m.studyPos, 3);
  QCOMPARE(f.dialogs.asked.last().text,
           QStringLiteral("問題は終了しました。番号，氏名の入力がされていることを確認して「結果表示」をクリックしてください。"));
  QCOMPARE(f.dialogs.asked.last().title, QString());
  // Row 0: no number, no question, the blank picture.
  QCOMPARE(f.view.number, QString());
  QCOMPARE(f.view.text, QString());
  QCOMPARE(f.m.table.zukeifile[0], QStringLiteral("clrt.jpg"));
  QCOMPARE(f.view.figureName, QStringLiteral("clrt.jpg"));
  QCOMPARE(f.view.picture, f.path(QStringLiteral("clrt.jpg")));
  QCOMPARE(f.view.log, QStringList({"number", "focus", "text", "figureName", "hide", "show", "load clrt.jpg"}));

  // A further next gives a second end message and moves to position 4, whatever the dialog
  // returns.
  f.dialogs.messageAnswers << false;
  f.run.next();
  QCOMPARE(f.dialogs.messages().size(), 2);
  QCOMPARE(f.m.studyPos, 4);
}

// Past the last question a submission is refused like one before any file
// is opened: an empty answer no longer matches row 0's empty answer.
void TestStudyRun::refusedPastTheEnd() {
  Fixture f;
  f.m.studyMode = 2;
  f.open(f.writeSet(QStringLiteral("a.nek"), 2));
  f.view.answer = QStringLiteral("答1");
  f.run.submit();
  f.run.next();
  f.view.answer = QStringLiteral("xx");
  f.run.submit();
  QCOMPARE(f.view.count, QStringLiteral("1"));
  QCOMPARE(f.view.position, QStringLiteral("2"));
  // The guard counter here must not move during the refusals that follow.
  const int pressNo = f.m.pressNo;

  f.run.next();  // the end message
  QCOMPARE(f.dialogs.messages().size(), 1);
  // Empty text, the first answer and anything else are all refused alike, so the counts and the
  // sounds stay at their two earlier judgements.
  for (const QString& typed : {QString(), QStringLiteral("答1"), QStringLiteral("x")}) {
    f.view.answer = typed;
    f.run.submit();
    QCOMPARE(f.dialogs.messages().last(),
             QStringLiteral("続けて[Enter]キーを押しています。メニューバーの[次へ]をクリックしてください。点はノーカウントします。"));
    QCOMPARE(f.dialogs.asked.last().title, QString());
  }
  QCOMPARE(f.dialogs.messages().size(), 4);
  QVERIFY(f.view.verdict.isEmpty());
  QCOMPARE(f.m.correctCount, 1);
  QCOMPARE(f.view.count, QStringLiteral("1"));
  QCOMPARE(f.view.position, QStringLiteral("2"));
  QCOMPARE(f.m.pressNo, pressNo);
  QCOMPARE(f.view.log.count(QStringLiteral("right")) + f.view.log.count(QStringLiteral("wrong")), 2);
}

// Starting from 999, three nexts reach 1002, past slot 1000 of the order list. Each one shows the
// end message, and the submission that follows is refused without loading a picture.
void TestStudyRun::nextPastTheOrderList() {
  Fixture f;
  f.m.studyMode = 2;
  f.open(f.writeSet(QStringLiteral("a.nek"), 2));
  f.m.studyPos = 999;
  f.run.next();
  f.run.next();
  f.run.next();
  QCOMPARE(f.m.studyPos, 1002);
  QCOMPARE(f.view.number, QString());
  f.view.answer = QStringLiteral("a");
  f.run.submit();
  QCOMPARE(f.dialogs.messages().size(), 4);  // three end messages, one refusal
  QVERIFY(f.view.verdict.isEmpty());
  QVERIFY(f.view.picture.isEmpty());
}

// 9:13:07 minus 9:10:00 is 187 seconds, or 0:3:7. At 10:10:05 it is 3605 seconds, or 1:0:5.
void TestStudyRun::elapsedTime() {
  Fixture f;
  f.m.studyMode = 2;
  f.clock.set(9, 10, 0);
  f.open(f.writeSet(QStringLiteral("a.nek"), 1));
  f.clock.set(9, 13, 7);
  f.run.tick();
  QCOMPARE(f.view.elapsed, QStringLiteral("0:3:7"));
  QCOMPARE(f.m.elapsedSeconds, 187);
  QCOMPARE(f.m.elapsedMinutes, 3);
  QCOMPARE(f.m.elapsedRestSeconds, 7);
  f.clock.set(10, 10, 5);
  f.run.tick();
  QCOMPARE(f.view.elapsed, QStringLiteral("1:0:5"));
  QCOMPARE(f.m.elapsedHours, 1);
}

// The start is 86399 seconds. Midnight counts as the next day, giving 1 second, and 1:02:03 gives
// 3723 + 1 = 3724 seconds, or 1:2:4.
void TestStudyRun::elapsedAcrossMidnight() {
  Fixture f;
  f.clock.set(23, 59, 59);
  f.run.start();
  f.clock.set(0, 0, 0);
  f.run.tick();
  QCOMPARE(f.view.elapsed, QStringLiteral("0:0:1"));
  f.clock.set(1, 2, 3);
  f.run.tick();
  QCOMPARE(f.view.elapsed, QStringLiteral("1:2:4"));
  QCOMPARE(f.m.elapsedSeconds, 3724);
  QVERIFY(f.m.elapsedHours >= 0 && f.m.elapsedMinutes >= 0 && f.m.elapsedRestSeconds >= 0);
}

QTEST_GUILESS_MAIN(TestStudyRun)
#include "test_studyrun.moc"
