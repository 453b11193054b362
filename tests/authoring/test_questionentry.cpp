// New question entry on real files: storing questions with 次へ, saving the
// set, the save question when leaving, and what a full table or a failed
// save does.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "authoring/questionentry.h"
#include "platform/commondialog.h"
#include "platform/dialogs.h"
#include "questionbank/mondairecord.h"
#include "support/files.h"

using namespace neka;
using neka::test::padded;
using neka::test::readFile;

namespace {

// Stands in for the entry screen. boxes() hands the entry whatever a test put in shown, and
// setBoxes records what the entry puts back. focusCalls and caption let tests check the focus
// request and the caption.
struct FakeView final : EntryView {
  MondaiRecord shown;
  int focusCalls = 0;
  QString caption;
  MondaiRecord boxes() const override { return shown; }
  void setBoxes(const MondaiRecord& r) override { shown = r; }
  void focusQuestion() override { ++focusCalls; }
  void setModifyCaption(const QString& path) override { caption = path; }
};

// Members are built in declaration order, so m, dialogs and view exist before the CommonDialog and
// QuestionEntry that take them by reference. formLoad runs for every test before any answer is
// scripted.
struct Fixture : neka::test::TempWorkFolder {
  Module1 m;
  ScriptedDialogs dialogs;
  CommonDialog dialog{dialogs};
  FakeView view;
  QuestionEntry entry{m, dialogs, view};

  Fixture() {
    entry.formLoad();
  }
  // Fills only these three boxes; the number box and the other boxes keep what they held.
  void type(const QString& bun, const QString& kaitou, const QString& figure = {}) {
    view.shown.mondaibun = bun;
    view.shown.kaitou = kaitou;
    view.shown.zukeifile = figure;
  }
  void storeThree() {
    for (int i = 1; i <= 3; ++i) {
      type(QStringLiteral("問題%1").arg(i), QStringLiteral("答%1").arg(i));
      QVERIFY(entry.mondaientry());
    }
  }
  // Counts the save dialogs among everything asked; each match adds 1 through the bool-to-int
  // conversion.
  int saveDialogs() const {
    int n = 0;
    for (const auto& a : dialogs.asked) n += a.kind == QStringLiteral("save");
    return n;
  }
};

}  // namespace

class TestQuestionEntry : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void storesTheBoxes();
  void threeQuestionsSaveThreeRecords();
  void typedButNotStoredIsNotSaved();
  void saveCancelled();
  void leaveAsks_data();
  void leaveAsks();
  void leaveWithoutStoredQuestions();
  void storedAfterSaveAsksAgain();
  void failedSave();
  void fullTable();
};

void TestQuestionEntry::storesTheBoxes() {
  Fixture f;
  QCOMPARE(f.m.currentRecord, 1);
  f.view.shown.mondaibango = QStringLiteral("99");  // overwritten number box
  f.view.shown.mondaibun = QStringLiteral("一行目\r\n二行目");
  f.view.shown.kaitou = QStringLiteral(" 答 ");
  f.view.shown.betukaitou = QStringLiteral("別");
  f.view.shown.kaisetu = QStringLiteral("解説");
  QVERIFY(f.entry.mondaientry());
  // Record 1 is stored as "1" although the box said "99", because the number follows
  // currentRecord. The text keeps its CR LF and its surrounding blanks.
  QCOMPARE(f.m.table.mondaibango[1], QStringLiteral("1"));
  QCOMPARE(f.m.table.mondaibun[1], QStringLiteral("一行目\r\n二行目"));
  QCOMPARE(f.m.table.kaitou[1], QStringLiteral(" 答 "));
  QCOMPARE(f.m.table.betukaitou[1], QStringLiteral("別"));
  QCOMPARE(f.m.table.kaisetu[1], QStringLiteral("解説"));
  QCOMPARE(f.m.table.zukeifile[1], QStringLiteral("clrt.jpg"));  // empty figure box
  // After a store, the boxes are cleared for the next question, the number box shows the new
  // record, and focus is asked for once.
  QCOMPARE(f.m.currentRecord, 2);
  QCOMPARE(f.view.shown.mondaibango, QStringLiteral("2"));
  QCOMPARE(f.view.shown.mondaibun, QString());
  QCOMPARE(f.view.shown.kaitou, QString());
  QCOMPARE(f.view.shown.zukeifile, QString());
  QCOMPARE(f.view.focusCalls, 1);
  // A figure box of blanks keeps its blanks.
  f.type(QStringLiteral("q"), QStringLiteral("a"), QStringLiteral("   "));
  QVERIFY(f.entry.mondaientry());
  QCOMPARE(f.m.table.zukeifile[2], QStringLiteral("   "));
  // Stored in the table but not yet written to a file, so the set counts as unsaved.
  QVERIFY(f.entry.unsaved());
}

void TestQuestionEntry::threeQuestionsSaveThreeRecords() {
  Fixture f;
  f.storeThree();
  QCOMPARE(f.view.shown.mondaibango, QStringLiteral("4"));
  const QString out = f.path(QStringLiteral("new.nek"));
  f.dialogs.fileAnswers << out;
  f.entry.mnsyuryou(f.dialog);
  const QByteArray bytes = readFile(out);
  // Each record is 1250 bytes: fields of 10, 800, 50, 50, 300 and 40 bytes in that order, each
  // padded. Three stored questions therefore give 3750 bytes.
  QCOMPARE(bytes.size(), 3 * 1250);
  // The first record in full. The empty alternative-answer and explanation fields are padding
  // only, and the empty figure box was stored as clrt.jpg.
  const QByteArray first = padded("1", 10) + padded("\x96\xe2\x91\xe8" "1", 800) + padded("\x93\x9a" "1", 50) +
                           padded("", 50) + padded("", 300) + padded("clrt.jpg", 40);
  QCOMPARE(bytes.left(1250), first);
  // Read back, the number field keeps its padding to 10 characters.
  QCOMPARE(MondaiRecord::fromBytes(bytes.mid(2500)).mondaibango, QStringLiteral("3").leftJustified(10));
  QCOMPARE(f.m.questionsSaved, 1);
  // This save leaves questionFilePath empty, while the caption shows the chosen name with native
  // separators.
  QCOMPARE(f.m.questionFilePath, QString());
  QCOMPARE(f.view.caption, QDir::toNativeSeparators(out));
  QVERIFY(!f.entry.unsaved());
  const auto& save = f.dialogs.asked.last();
  QCOMPARE(save.kind, QStringLiteral("save"));
  QCOMPARE(save.text, QStringLiteral("nekﾌｧｲﾙ(*.nek)|*.nek"));
  QCOMPARE(save.flags, 0x806);
  // Entry goes on; the screen is not left.
  QCOMPARE(f.m.currentRecord, 4);
  // A saved set needs no question on leaving: confirmLeave returns true, and the save dialog is
  // still the only thing ever asked.
  QVERIFY(f.entry.confirmLeave(f.dialog));
  QCOMPARE(f.dialogs.asked.size(), 1);  // no save question
}

void TestQuestionEntry::typedButNotStoredIsNotSaved() {
  Fixture f;
  f.storeThree();
  f.type(QStringLiteral("四問目"), QStringLiteral("答"));
  f.dialogs.fileAnswers << f.path(QStringLiteral("a.nek"));
  f.entry.mnsyuryou(f.dialog);
  // Only stored questions are written. The fourth, typed but never stored with mondaientry, is not
  // in the file and stays in the boxes.
  QCOMPARE(readFile(f.path(QStringLiteral("a.nek"))).size(), 3 * 1250);
  QCOMPARE(f.view.shown.mondaibun, QStringLiteral("四問目"));
}

void TestQuestionEntry::saveCancelled() {
  Fixture f;
  f.storeThree();
  f.dialogs.fileAnswers << std::nullopt;
  f.entry.mnsyuryou(f.dialog);
  QCOMPARE(f.m.questionsSaved, 1);  // set all the same
  QVERIFY(f.entry.unsaved());         // but nothing was saved
  // No file of any name was created in the temporary folder.
  QCOMPARE(QDir(f.tmp.path()).entryList(QDir::Files), QStringList());
  // Leaving asks.
  f.dialogs.inputAnswers << QStringLiteral("n");
  QVERIFY(f.entry.confirmLeave(f.dialog));
  QCOMPARE(f.dialogs.asked.last().kind, QStringLiteral("input"));
}

void TestQuestionEntry::leaveAsks_data() {
  QTest::addColumn<QString>("answer");  // null: Cancel
  QTest::addColumn<bool>("saveAsked");
  QTest::addColumn<bool>("leaves");
  // A y in either case, half or full width, with blanks around it, means save. "yes", "0" and
  // other text leave without saving.
  QTest::newRow("y") << "y" << true << true;
  QTest::newRow("Y") << "Y" << true << true;
  QTest::newRow("full-width y") << "ｙ" << true << true;
  QTest::newRow("full-width Y") << "Ｙ" << true << true;
  QTest::newRow("y with blanks") << " y " << true << true;
  QTest::newRow("n") << "n" << false << true;
  QTest::newRow("left at 0") << "0" << false << true;
  QTest::newRow("yes") << "yes" << false << true;
  // A null QString stands for Cancel and becomes an empty optional. The empty string in the next
  // row is an emptied answer, and both rows keep the screen.
  QTest::newRow("cancel") << QString() << false << false;
  QTest::newRow("emptied") << "" << false << false;
}

void TestQuestionEntry::leaveAsks() {
  QFETCH(QString, answer);
  QFETCH(bool, saveAsked);
  QFETCH(bool, leaves);
  Fixture f;
  f.storeThree();
  // The file dialog's answer is queued in every row but is used only where saveAsked is true.
  f.dialogs.inputAnswers << (answer.isNull() ? std::optional<QString>() : std::optional<QString>(answer));
  const QString out = f.path(QStringLiteral("left.nek"));
  f.dialogs.fileAnswers << out;
  QCOMPARE(f.entry.confirmLeave(f.dialog), leaves);
  const auto& q = f.dialogs.asked.first();
  QCOMPARE(q.kind, QStringLiteral("input"));
  QCOMPARE(q.text, QStringLiteral("問題を保存しますか（保存ｙ，保存しないｎを入力する）"));
  QCOMPARE(q.title, QStringLiteral("ファイルの保存(y/n)入力"));
  QCOMPARE(f.saveDialogs(), saveAsked ? 1 : 0);
  // Where no save happened, the test expects no bytes at the path.
  QCOMPARE(readFile(out).size(), saveAsked ? 3 * 1250 : 0);
}

void TestQuestionEntry::leaveWithoutStoredQuestions() {
  Fixture f;
  f.type(QStringLiteral("typed only"), QStringLiteral("a"));
  QVERIFY(f.entry.confirmLeave(f.dialog));
  // Boxes that were typed but never stored do not count, so no question is asked.
  QVERIFY(f.dialogs.asked.isEmpty());
}

void TestQuestionEntry::storedAfterSaveAsksAgain() {
  Fixture f;
  f.storeThree();
  f.dialogs.fileAnswers << f.path(QStringLiteral("a.nek"));
  f.entry.mnsyuryou(f.dialog);
  f.type(QStringLiteral("四"), QStringLiteral("4"));
  // A question stored after a save makes the set unsaved again.
  QVERIFY(f.entry.mondaientry());
  // "y", then the save dialog cancelled: the screen stays, nothing is lost.
  f.dialogs.inputAnswers << QStringLiteral("y");
  f.dialogs.fileAnswers << std::nullopt;
  // Cancelling the save dialog after "y" returns false and keeps record 4 in the table. The file
  // still holds the three records from the first save.
  QVERIFY(!f.entry.confirmLeave(f.dialog));
  QVERIFY(f.entry.unsaved());
  QCOMPARE(f.m.table.mondaibun[4], QStringLiteral("四"));
  QCOMPARE(readFile(f.path(QStringLiteral("a.nek"))).size(), 3 * 1250);
  // Answered again with a name: all four are written.
  f.dialogs.inputAnswers << QStringLiteral("y");
  f.dialogs.fileAnswers << f.path(QStringLiteral("a.nek"));
  QVERIFY(f.entry.confirmLeave(f.dialog));
  // The second save writes the same file again, now with four records.
  QCOMPARE(readFile(f.path(QStringLiteral("a.nek"))).size(), 4 * 1250);
}

void TestQuestionEntry::failedSave() {
  Fixture f;
  f.storeThree();
  // A folder where the file should be.
  QDir(f.tmp.path()).mkdir(QStringLiteral("taken.nek"));
  f.dialogs.fileAnswers << f.path(QStringLiteral("taken.nek"));
  // The save fails because a folder holds the name, so mondaisavedialog returns false and shows
  // one message.
  QVERIFY(!f.entry.mondaisavedialog(f.dialog));
  QCOMPARE(f.dialogs.messages().size(), 1);
  QVERIFY(f.dialogs.messages().first().contains(QStringLiteral("保存できませんでした")));
  // The chosen name is kept as the question file path although the write failed, and the set stays
  // unsaved.
  QCOMPARE(f.m.questionFilePath, QDir::toNativeSeparators(f.path(QStringLiteral("taken.nek"))));
  QVERIFY(f.entry.unsaved());
  QCOMPARE(f.m.currentRecord, 4);
  // Leaving with "y" and the same failing name keeps the screen.
  f.dialogs.inputAnswers << QStringLiteral("y");
  f.dialogs.fileAnswers << f.path(QStringLiteral("taken.nek"));
  // confirmLeave returns false when the save it started fails, so the screen is not left.
  QVERIFY(!f.entry.confirmLeave(f.dialog));
}

void TestQuestionEntry::fullTable() {
  Fixture f;
  for (int i = 1; i <= 200; ++i) {
    f.type(QStringLiteral("問%1").arg(i), QStringLiteral("a"));
    QVERIFY(f.entry.mondaientry());
  }
  // The table takes 200 questions, and after the 200th the current record is 201.
  QCOMPARE(f.m.currentRecord, 201);
  QCOMPARE(f.view.shown.mondaibango, QStringLiteral("201"));
  f.type(QStringLiteral("二百一問目"), QStringLiteral("b"), QStringLiteral("x.jpg"));
  // The 201st is refused: mondaientry returns false, the record stays 201, the boxes (the figure
  // too) keep what was typed, and one message is shown.
  QVERIFY(!f.entry.mondaientry());
  QCOMPARE(f.m.currentRecord, 201);
  QCOMPARE(f.view.shown.mondaibun, QStringLiteral("二百一問目"));
  QCOMPARE(f.view.shown.zukeifile, QStringLiteral("x.jpg"));
  QCOMPARE(f.dialogs.messages().size(), 1);
  f.dialogs.fileAnswers << f.path(QStringLiteral("full.nek"));
  QVERIFY(f.entry.mondaisavedialog(f.dialog));
  // The full table saves as 200 records of 1250 bytes, 250000 bytes in all.
  QCOMPARE(readFile(f.path(QStringLiteral("full.nek"))).size(), 200 * 1250);
}

QTEST_GUILESS_MAIN(TestQuestionEntry)
#include "test_questionentry.moc"
