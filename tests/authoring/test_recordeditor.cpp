// The modification screen's work on real question files in a temporary
// folder: choosing a record, the two moves, growing the file, the number-box
// rule, failed writes and the figure that follows every open and move.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <csignal>

#include "authoring/recordeditor.h"
#include "platform/commondialog.h"
#include "platform/dialogs.h"
#include "questionbank/mondairecord.h"
#include "support/files.h"

using namespace neka;
using neka::test::padded;
using neka::test::readFile;
using neka::test::writeFile;

namespace {

// Records what the editor does to the screen. setCount rises with every setBoxes, so a test can
// tell whether a record was shown. loadFigure accepts only a file that QImage can read and then
// remembers its path, and clearFigure empties that path.
struct FakeView final : RecordEditorView {
  MondaiRecord shown;
  int setCount = 0;
  QString figure;  // path of the picture on view; empty when the area is empty
  int hideCalls = 0, showCalls = 0;
  MondaiRecord boxes() const override { return shown; }
  void setBoxes(const MondaiRecord& r) override {
    shown = r;
    ++setCount;
  }
  bool loadFigure(const QString& path) override {
    if (QImage(path).isNull()) return false;
    figure = path;
    return true;
  }
  void clearFigure() override { figure.clear(); }
  void hideFigureWindow() override { ++hideCalls; }
  void showScreen() override { ++showCalls; }
};

// Builds record i with texts that name i. A null bango gives the number i, while a non-null one,
// even an empty one, is used as it is. The figure defaults to clrt.jpg, and a null figure leaves
// the field empty.
MondaiRecord question(int i, const QString& bango = {}, const QString& figure = QStringLiteral("clrt.jpg")) {
  MondaiRecord r;
  r.mondaibango = bango.isNull() ? QString::number(i) : bango;
  r.mondaibun = QStringLiteral("問題%1").arg(i);
  r.kaitou = QStringLiteral("答%1").arg(i);
  r.kaisetu = QStringLiteral("解説%1").arg(i);
  r.zukeifile = figure;
  return r;
}

// Records 1 to n, written back to back as in a question file.
QByteArray records(int n) {
  QByteArray out;
  for (int i = 1; i <= n; ++i) out += question(i).toBytes();
  return out;
}

// Counts r from 1: record 6 starts at byte 5 * 1250 = 6250.
QByteArray recordAt(const QByteArray& file, int r) {
  return file.mid((r - 1) * MondaiRecord::kRecordLength, MondaiRecord::kRecordLength);
}

struct Fixture : neka::test::TempWorkFolder {
  Module1 m;
  ScriptedDialogs dialogs;
  CommonDialog dialog{dialogs};
  FakeView view;
  RecordEditor editor{m, dialogs, view};

  Fixture() {
    // A real 16 by 12 JPEG named clrt.jpg in the temporary folder, so the default figure name
    // finds a readable image.
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.save(path(QStringLiteral("clrt.jpg")), "JPEG");
  }
  QString makeFile(int n, const QString& name = QStringLiteral("q.nek")) {
    writeFile(path(name), records(n));
    return path(name);
  }
  // 修正画面表示 on `file`, answering the record number with `answer`.
  bool open(const QString& file, const QString& answer) {
    dialogs.fileAnswers << file;
    dialogs.inputAnswers << answer;
    const int before = view.setCount;
    editor.mondaiopendialog(dialog);
    // True only if setBoxes ran during the call, that is, if a record came on screen.
    return view.setCount > before;
  }
};

}  // namespace

class TestRecordEditor : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void recordNumberAnswers_data();
  void recordNumberAnswers();
  void countingDigit_data();
  void countingDigit();
  void openShowsRecordAndFigure();
  void openDialogCancelled();
  void unusableAnswers_data();
  void unusableAnswers();
  void beforeOnFirstRecordStays();
  void nextPastEndGrowsFile();
  void recordFiftyOfTen();
  void numberBoxRule_data();
  void numberBoxRule();
  void writtenBytes();
  void unchangedMoveRewritesSameBytes();
  void blankFigureBecomesDefault();
  void movesNeedAnOpenedRecord();
  void otherFileChosenButNoRecord();
  void lastTableRecord();
  void failedWriteMovesNothing();
  void goneFolder();
  void figureFollowsEveryMove();
};

void TestRecordEditor::recordNumberAnswers_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<int>("expected");  // -999: not a number
  QTest::newRow("plain") << "3" << 3;
  QTest::newRow("blanks") << "  12 " << 12;
  QTest::newRow("full-width") << "１２" << 12;
  QTest::newRow("full-width blank") << "　５　" << 5;
  // Fractions round to the nearest whole number, with ties going to the even one: 2.5 gives 2, 3.5
  // gives 4, and a full-width 1.5 gives 2.
  QTest::newRow("half down") << "2.5" << 2;
  QTest::newRow("half up") << "3.5" << 4;
  QTest::newRow("fraction") << "4.6" << 5;
  QTest::newRow("full-width point") << "１．５" << 2;
  // Zero and negative numbers still parse; unusableAnswers shows them refused when a record is
  // opened.
  QTest::newRow("negative") << "-3" << -3;
  QTest::newRow("zero") << "0" << 0;
  QTest::newRow("letters") << "abc" << -999;
  QTest::newRow("digits and letters") << "12a" << -999;
  QTest::newRow("empty") << "" << -999;
  QTest::newRow("two numbers") << "1 2" << -999;
  // A number too large for an int gives no answer at all.
  QTest::newRow("huge") << "99999999999999" << -999;
}

void TestRecordEditor::recordNumberAnswers() {
  QFETCH(QString, answer);
  QFETCH(int, expected);
  const std::optional<int> n = recordNumberAnswer(answer);
  if (expected == -999)
    QVERIFY(!n);
  else
    QCOMPARE(n.value_or(-999), expected);
}

void TestRecordEditor::countingDigit_data() {
  QTest::addColumn<QString>("bango");
  QTest::addColumn<bool>("counts");
  // Only a first character from 1 to 9, half or full width, counts, whatever follows it. A 0, a
  // letter, a leading blank, an empty string and NUL characters do not count.
  QTest::newRow("1") << "1         " << true;
  QTest::newRow("9") << "9" << true;
  QTest::newRow("full-width 1") << "１" << true;
  QTest::newRow("full-width 9") << "９ー１" << true;
  QTest::newRow("zero") << "01" << false;
  QTest::newRow("full-width zero") << "０" << false;
  QTest::newRow("letter") << "A1" << false;
  QTest::newRow("blank") << " 1" << false;
  QTest::newRow("empty") << "" << false;
  QTest::newRow("NUL") << QString(10, QChar(0)) << false;
}

void TestRecordEditor::countingDigit() {
  QFETCH(QString, bango);
  QFETCH(bool, counts);
  QCOMPARE(startsWithCountingDigit(bango), counts);
}

void TestRecordEditor::openShowsRecordAndFigure() {
  Fixture f;
  const QString file = f.makeFile(10);
  QVERIFY(f.open(file, QStringLiteral("3")));
  QCOMPARE(f.m.currentRecord, 3);
  QCOMPARE(f.m.questionFilePath, QDir::toNativeSeparators(file));
  // Fields come back padded to their widths: 800 for the text, 10 for the number and 50 for the
  // answer. The figure shown is the clrt.jpg made in the temporary folder.
  QCOMPARE(f.view.shown.mondaibun, QStringLiteral("問題3").leftJustified(800));
  QCOMPARE(f.view.shown.mondaibango, QStringLiteral("3").leftJustified(10));
  QCOMPARE(f.m.table.kaitou[3], QStringLiteral("答3").leftJustified(50));
  QCOMPARE(f.view.figure, f.path(QStringLiteral("clrt.jpg")));
  QCOMPARE(f.view.showCalls, 1);
  const QList<ScriptedDialogs::Asked> asked = f.dialogs.asked;
  QCOMPARE(asked.size(), 2);
  QCOMPARE(asked[0].kind, QStringLiteral("open"));
  QCOMPARE(asked[0].text, QStringLiteral("nekﾌｧｲﾙ(*.nek)|*.nek"));
  QCOMPARE(asked[0].flags, 0x1800);
  QCOMPARE(asked[1].kind, QStringLiteral("input"));
  QCOMPARE(asked[1].text, QStringLiteral("問題番号（レコード番号）の入力"));
  QCOMPARE(asked[1].title, QStringLiteral("レコードNo入力"));
  // Opening only reads: the file is byte for byte what was written.
  QCOMPARE(readFile(file), records(10));
}

void TestRecordEditor::openDialogCancelled() {
  Fixture f;
  f.m.questionFilePath = QStringLiteral("before.nek");
  f.m.currentRecord = 7;
  f.dialogs.fileAnswers << std::nullopt;
  f.editor.mondaiopendialog(f.dialog);
  // Cancelling the file dialog keeps the earlier path and record and asks nothing more.
  QCOMPARE(f.m.questionFilePath, QStringLiteral("before.nek"));
  QCOMPARE(f.m.currentRecord, 7);
  QCOMPARE(f.dialogs.asked.size(), 1);  // no record number asked
  QVERIFY(!f.editor.opened());
}

void TestRecordEditor::unusableAnswers_data() {
  QTest::addColumn<QString>("answer");  // null: Cancel
  QTest::addColumn<bool>("told");
  // Numbers outside 1 to 200 and text that is not a number bring one message. An emptied answer
  // and Cancel end quietly.
  QTest::newRow("zero") << "0" << true;
  QTest::newRow("negative") << "-4" << true;
  QTest::newRow("letters") << "abc" << true;
  QTest::newRow("201") << "201" << true;
  QTest::newRow("empty") << "" << false;
  QTest::newRow("cancel") << QString() << false;
}

void TestRecordEditor::unusableAnswers() {
  QFETCH(QString, answer);
  QFETCH(bool, told);
  Fixture f;
  const QString file = f.makeFile(10);
  f.m.currentRecord = 7;
  f.dialogs.fileAnswers << file;
  f.dialogs.inputAnswers << (answer.isNull() ? std::optional<QString>() : std::optional<QString>(answer));
  f.editor.mondaiopendialog(f.dialog);
  // In every row the record, boxes, screen and file stay as they were, and opened() stays false.
  QCOMPARE(f.m.currentRecord, 7);
  QCOMPARE(f.view.setCount, 0);
  QCOMPARE(f.view.showCalls, 0);
  QVERIFY(!f.editor.opened());
  QCOMPARE(f.dialogs.messages().size(), told ? 1 : 0);
  QCOMPARE(readFile(file), records(10));
  // The moves still do nothing to the file.
  f.editor.syuseinext();
  QCOMPARE(readFile(file), records(10));
}

void TestRecordEditor::beforeOnFirstRecordStays() {
  Fixture f;
  const QString file = f.makeFile(3);
  QVERIFY(f.open(file, QStringLiteral("1")));
  f.view.shown.kaitou = QStringLiteral("新しい答");
  // On record 1, the backward move writes the boxes, stays at 1 and returns true. The answer box
  // is shown again padded to 50.
  QVERIFY(f.editor.syuseibefor());
  QCOMPARE(f.m.currentRecord, 1);
  QCOMPARE(f.view.shown.kaitou, QStringLiteral("新しい答").leftJustified(50));
  const QByteArray bytes = readFile(file);
  QCOMPARE(bytes.size(), 3 * 1250);
  QCOMPARE(MondaiRecord::fromBytes(recordAt(bytes, 1)).kaitou, QStringLiteral("新しい答").leftJustified(50));
  // Only record 1 changed.
  QCOMPARE(bytes.mid(1250), records(3).mid(1250));
}

void TestRecordEditor::nextPastEndGrowsFile() {
  Fixture f;
  const QString file = f.makeFile(5);
  QVERIFY(f.open(file, QStringLiteral("5")));
  QVERIFY(f.editor.syuseinext());
  // Past the end: an empty record that shows its record number.
  QCOMPARE(f.m.currentRecord, 6);
  // The number box shows the bare record number without padding, and the other boxes are empty.
  QCOMPARE(f.view.shown.mondaibango, QStringLiteral("6"));
  QCOMPARE(f.view.shown.mondaibun, QString());
  QCOMPARE(f.view.shown.zukeifile, QString());
  QCOMPARE(readFile(file).size(), 5 * 1250);  // nothing written yet for 6
  f.view.shown.mondaibun = QStringLiteral("追加した問題");
  QVERIFY(f.editor.syuseinext());
  QCOMPARE(f.m.currentRecord, 7);
  QCOMPARE(f.view.shown.mondaibango, QStringLiteral("7"));
  // Leaving record 6 writes it, so the file grows to 6 records; the box's "6" is written padded to
  // 10.
  QCOMPARE(readFile(file).size(), 6 * 1250);
  const MondaiRecord added = MondaiRecord::fromBytes(recordAt(readFile(file), 6));
  QCOMPARE(added.mondaibango, QStringLiteral("6").leftJustified(10));
  QCOMPARE(added.mondaibun, QStringLiteral("追加した問題").leftJustified(800));
  QCOMPARE(added.kaitou, QString(50, QLatin1Char(' ')));
  QCOMPARE(added.zukeifile, QString(40, QLatin1Char(' ')));  // an empty figure box gives a blank field
  // Moving back from the empty record 7 also writes it.
  QVERIFY(f.editor.syuseibefor());
  // Leaving the empty record 7 writes it too, giving 7 records, and record 6 is shown as read
  // back.
  QCOMPARE(readFile(file).size(), 7 * 1250);
  QCOMPARE(f.m.currentRecord, 6);
  QCOMPARE(f.view.shown.mondaibun, QStringLiteral("追加した問題").leftJustified(800));
}

void TestRecordEditor::recordFiftyOfTen() {
  Fixture f;
  const QString file = f.makeFile(10);
  QVERIFY(f.open(file, QStringLiteral("50")));
  // Record 50 of a 10-record file shows as empty, and nothing is written until it is left.
  QCOMPARE(f.view.shown.mondaibun, QString());
  QCOMPARE(f.view.figure, QString());  // no figure named: the area is empty
  QCOMPARE(readFile(file).size(), 10 * 1250);
  f.view.shown.mondaibun = QStringLiteral("五十");
  QVERIFY(f.editor.syuseibefor());
  const QByteArray bytes = readFile(file);
  // Writing record 50 grows the file to 50 records. Records 11 to 49, 50 - 10 - 1 = 39 of them,
  // are filled with NUL bytes.
  QCOMPARE(bytes.size(), 50 * 1250);
  QCOMPARE(bytes.left(10 * 1250), records(10));
  QCOMPARE(bytes.mid(10 * 1250, 39 * 1250), QByteArray(39 * 1250, '\0'));
  // Record 49 reads as fields of NUL characters.
  QCOMPARE(f.m.currentRecord, 49);
  QCOMPARE(f.view.shown.mondaibun, QString(800, QChar(0)));
  QCOMPARE(MondaiRecord::fromBytes(recordAt(bytes, 50)).mondaibun, QStringLiteral("五十").leftJustified(800));
}

void TestRecordEditor::numberBoxRule_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QString>("afterNext");
  // A number starting with 1 to 9 is kept as read, padded to 10. Anything else (a leading zero, a
  // letter, nothing or a leading blank) is replaced by the bare record number, here 2.
  QTest::newRow("digit") << "7" << QStringLiteral("7").leftJustified(10);
  QTest::newRow("full-width digit") << "７番" << QStringLiteral("７番").leftJustified(10);
  QTest::newRow("leading zero") << "02" << "2";
  QTest::newRow("letter") << "Q2" << "2";
  QTest::newRow("blank") << "" << "2";
  QTest::newRow("leading blank") << " 2" << "2";
}

void TestRecordEditor::numberBoxRule() {
  QFETCH(QString, stored);
  QFETCH(QString, afterNext);
  Fixture f;
  QByteArray bytes = question(1).toBytes() + question(2, stored).toBytes() + question(3).toBytes();
  writeFile(f.path(QStringLiteral("q.nek")), bytes);
  // The number as read back from its own bytes, padded to 10, which is what the display moves are
  // expected to show.
  const MondaiRecord asRead = MondaiRecord::fromBytes(question(2, stored).toBytes());
  // 修正画面表示 and 修正前へ show the stored number as read.
  QVERIFY(f.open(f.path(QStringLiteral("q.nek")), QStringLiteral("2")));
  QCOMPARE(f.view.shown.mondaibango, asRead.mondaibango);
  QVERIFY(f.open(f.path(QStringLiteral("q.nek")), QStringLiteral("3")));
  QVERIFY(f.editor.syuseibefor());
  QCOMPARE(f.view.shown.mondaibango, asRead.mondaibango);
  // 修正次へ applies the rule.
  QVERIFY(f.open(f.path(QStringLiteral("q.nek")), QStringLiteral("1")));
  QVERIFY(f.editor.syuseinext());
  QCOMPARE(f.view.shown.mondaibango, afterNext);
  // The next move writes what the box then holds.
  QVERIFY(f.editor.syuseibefor());
  // Record 2 sits at bytes 1250 to 2499.
  QCOMPARE(MondaiRecord::fromBytes(readFile(f.path(QStringLiteral("q.nek"))).mid(1250, 1250)).mondaibango,
           afterNext.leftJustified(10));
}

void TestRecordEditor::writtenBytes() {
  Fixture f;
  const QString file = f.makeFile(2);
  QVERIFY(f.open(file, QStringLiteral("2")));
  MondaiRecord typed;
  // "12" begins with 1, so the box keeps it and it is written as typed.
  typed.mondaibango = QStringLiteral("12");
  typed.mondaibun = QStringLiteral("問題\r\nab");
  typed.kaitou = QStringLiteral("答");
  // A null alternative answer is written as 50 spaces.
  typed.betukaitou = QString();
  typed.kaisetu = QStringLiteral("解説");
  typed.zukeifile = QStringLiteral("Fig1.bmp");
  f.view.shown = typed;
  QVERIFY(f.editor.syuseinext());
  // Written out by hand: code page 932 bytes of each field, then spaces.
  const QByteArray expected = padded("12", 10) + padded("\x96\xe2\x91\xe8\r\nab", 800) + padded("\x93\x9a", 50) +
                              padded("", 50) + padded("\x89\xf0\x90\xe0", 300) + padded("Fig1.bmp", 40);
  // 10 + 800 + 50 + 50 + 300 + 40 = 1250 bytes, one full record.
  QCOMPARE(expected.size(), 1250);
  const QByteArray bytes = readFile(file);
  QCOMPARE(bytes.size(), 2 * 1250);
  QCOMPARE(recordAt(bytes, 2), expected);
  // Writing record 2 leaves record 1 untouched.
  QCOMPARE(recordAt(bytes, 1), question(1).toBytes());
}

void TestRecordEditor::unchangedMoveRewritesSameBytes() {
  Fixture f;
  const QString file = f.makeFile(4);
  QVERIFY(f.open(file, QStringLiteral("2")));
  QVERIFY(f.editor.syuseinext());
  QVERIFY(f.editor.syuseinext());
  QVERIFY(f.editor.syuseibefor());
  QVERIFY(f.editor.syuseibefor());
  // The moves write records 2, 3, 4 and 3 from the boxes that showed them. Numbers 2 to 4 start
  // with a counting digit, so the rule keeps them, and rewriting padded fields leaves every byte
  // as it was.
  QCOMPARE(readFile(file), records(4));
}

void TestRecordEditor::blankFigureBecomesDefault() {
  Fixture f;
  writeFile(f.path(QStringLiteral("q.nek")), question(1, {}, QString()).toBytes());
  QVERIFY(f.open(f.path(QStringLiteral("q.nek")), QStringLiteral("1")));
  // The empty figure field reads as 40 spaces.
  QCOMPARE(f.view.shown.zukeifile, QString(40, QLatin1Char(' ')));
  QVERIFY(f.editor.syuseibefor());
  // A figure box of blanks is written as clrt.jpg, whereas the empty box in nextPastEndGrowsFile
  // was written as blanks.
  QCOMPARE(MondaiRecord::fromBytes(readFile(f.path(QStringLiteral("q.nek")))).zukeifile,
           QStringLiteral("clrt.jpg").leftJustified(40));
}

void TestRecordEditor::movesNeedAnOpenedRecord() {
  // The path names a file chosen elsewhere (a study run); nothing of it is
  // on the screen.
  Fixture f;
  const QString file = f.makeFile(3);
  f.m.questionFilePath = file;
  f.m.currentRecord = 5;
  // With no record opened on this screen, each move refuses with its own message (two in all) and
  // writes, moves and shows nothing.
  QVERIFY(!f.editor.syuseinext());
  QVERIFY(!f.editor.syuseibefor());
  QCOMPARE(readFile(file), records(3));
  QCOMPARE(f.m.currentRecord, 5);
  QCOMPARE(f.view.setCount, 0);
  QCOMPARE(f.dialogs.messages().size(), 2);
}

void TestRecordEditor::otherFileChosenButNoRecord() {
  // Record 2 of a.nek is on view; b.nek is chosen but its record number
  // cancelled: the boxes still belong to a.nek, and so do the moves.
  Fixture f;
  const QString a = f.makeFile(3, QStringLiteral("a.nek"));
  const QString b = f.makeFile(3, QStringLiteral("b.nek"));
  QVERIFY(f.open(a, QStringLiteral("2")));
  f.dialogs.fileAnswers << b;
  f.dialogs.inputAnswers << std::nullopt;
  f.editor.mondaiopendialog(f.dialog);
  // Cancelling the record number keeps a.nek as the path.
  QCOMPARE(f.m.questionFilePath, QDir::toNativeSeparators(a));
  f.view.shown.kaitou = QStringLiteral("changed");
  QVERIFY(f.editor.syuseinext());
  // The move wrote record 2 of a.nek and left b.nek untouched.
  QCOMPARE(readFile(b), records(3));
  QCOMPARE(MondaiRecord::fromBytes(recordAt(readFile(a), 2)).kaitou, QStringLiteral("changed").leftJustified(50));
}

void TestRecordEditor::lastTableRecord() {
  Fixture f;
  const QString file = f.makeFile(3);
  // 200 is the last record the table holds, so it opens even on a 3-record file.
  QVERIFY(f.open(file, QStringLiteral("200")));
  f.view.shown.mondaibun = QStringLiteral("最後");
  // Moving on from 200 writes it, growing the file to 200 records, but returns false with one
  // message and stays on 200.
  QVERIFY(!f.editor.syuseinext());
  QCOMPARE(f.m.currentRecord, 200);
  QCOMPARE(f.view.shown.mondaibun, QStringLiteral("最後"));  // the boxes keep record 200
  QCOMPARE(f.dialogs.messages().size(), 1);
  const QByteArray bytes = readFile(file);
  QCOMPARE(bytes.size(), 200 * 1250);
  QCOMPARE(MondaiRecord::fromBytes(recordAt(bytes, 200)).mondaibun, QStringLiteral("最後").leftJustified(800));
  // Again: record 200 is written once more and nothing moves.
  QVERIFY(!f.editor.syuseinext());
  QCOMPARE(readFile(file).size(), 200 * 1250);
  QVERIFY(f.editor.syuseibefor());
  // Moving back from 200 works as usual.
  QCOMPARE(f.m.currentRecord, 199);
}

void TestRecordEditor::failedWriteMovesNothing() {
  // A disk that takes no more: the file may not grow past 10 records.
  Fixture f;
  const QString file = f.makeFile(10);
  QVERIFY(f.open(file, QStringLiteral("11")));
  f.view.shown.mondaibun = QStringLiteral("入力した問題");
  const MondaiRecord typed = f.view.shown;
  const int sets = f.view.setCount;

  // RLIMIT_FSIZE caps any file this process writes at 10 records' worth. Only the soft limit is
  // lowered, so the hard limit lets it be raised back. SIGXFSZ is ignored under the cap, so going
  // past it makes the write fail instead of ending the process.
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit lim = old;
  lim.rlim_cur = 10 * 1250;
  setrlimit(RLIMIT_FSIZE, &lim);
  const bool moved = f.editor.syuseinext();
  // Restored right after the one call, so nothing else in the test runs under the cap.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  QVERIFY(!moved);
  QCOMPARE(f.m.currentRecord, 11);
  QCOMPARE(f.view.setCount, sets);
  QCOMPARE(f.view.shown.mondaibun, typed.mondaibun);
  QCOMPARE(f.dialogs.messages().size(), 1);
  QVERIFY(f.dialogs.messages().first().contains(QStringLiteral("書き込めませんでした")));
  // The failed write leaves the file exactly as it was: 10 records and no partial eleventh.
  QCOMPARE(readFile(file), records(10));
}

void TestRecordEditor::goneFolder() {
  Fixture f;
  QDir(f.tmp.path()).mkdir(QStringLiteral("sets"));
  const QString file = f.makeFile(3, QStringLiteral("sets/q.nek"));
  QVERIFY(f.open(file, QStringLiteral("2")));
  QDir::setCurrent(f.tmp.path());
  // The folder holding the opened file is removed before the move.
  QVERIFY(QDir(f.path(QStringLiteral("sets"))).removeRecursively());
  // The move fails with one message and stays on record 2, and no file is created again at the old
  // path.
  QVERIFY(!f.editor.syuseinext());
  QCOMPARE(f.m.currentRecord, 2);
  QCOMPARE(f.dialogs.messages().size(), 1);
  QVERIFY(!QFile::exists(file));
}

void TestRecordEditor::figureFollowsEveryMove() {
  Fixture f;
  QImage img(8, 8, QImage::Format_RGB32);
  img.fill(Qt::red);
  // Saved as Chizu2.BMP, while record 2 names chizu2.bmp.
  img.save(f.path(QStringLiteral("Chizu2.BMP")), "BMP");
  QByteArray bytes = question(1).toBytes() + question(2, {}, QStringLiteral("chizu2.bmp")).toBytes() +
                     question(3, {}, QStringLiteral("nothere.jpg")).toBytes() +
                     question(4, {}, QStringLiteral("../clrt.jpg")).toBytes();
  writeFile(f.path(QStringLiteral("q.nek")), bytes);
  QVERIFY(f.open(f.path(QStringLiteral("q.nek")), QStringLiteral("1")));
  // Record 1 names clrt.jpg, the image the fixture made.
  QCOMPARE(f.view.figure, f.path(QStringLiteral("clrt.jpg")));
  QVERIFY(f.editor.syuseinext());  // a name that differs only in letter case
  QCOMPARE(f.view.figure, f.path(QStringLiteral("Chizu2.BMP")));
  // After the open and one move, the figure window has been hidden once.
  QCOMPARE(f.view.hideCalls, 1);
  QVERIFY(f.editor.syuseinext());  // missing: the area is emptied
  QCOMPARE(f.view.figure, QString());
  QVERIFY(f.editor.syuseibefor());
  // Moving back to record 2 shows its figure again.
  QCOMPARE(f.view.figure, f.path(QStringLiteral("Chizu2.BMP")));
  QVERIFY(f.editor.syuseinext());
  QVERIFY(f.editor.syuseinext());  // a folder part is not followed
  // Record 4 shows nothing, even though a clrt.jpg sits in the temporary folder.
  QCOMPARE(f.view.figure, QString());
}

QTEST_GUILESS_MAIN(TestRecordEditor)
#include "test_recordeditor.moc"
