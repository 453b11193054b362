// Blank record deletion on real files: the source read through the panel,
// the new file chosen in the save dialog, M typed into the input box.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "questionbank/blankdelete.h"
#include "screens/filechooserpanel.h"
#include "screens/form8.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;
using neka::test::readFile;
using neka::test::writeFile;

namespace {

// Question records written out byte for byte (code page 932 bytes taken
// from python3's cp932 codec), each field filled with blanks.
QByteArray field(const QByteArray& bytes, int width) { return bytes + QByteArray(width - bytes.size(), ' '); }
// Lays out one record as number 10, question text 800, answer 50, two blank fields of 50 and 300,
// and figure name 40 bytes: 10 + 800 + 50 + 50 + 300 + 40 = 1250 bytes.
QByteArray record(const QByteArray& no, const QByteArray& bun, const QByteArray& kaitou) {
  return field(no, 10) + field(bun, 800) + field(kaitou, 50) + field("", 50) + field("", 300) + field("clrt.jpg", 40);
}
const QByteArray kRec1 = record("1", "\x96\xe2\x91\xe8\x82\xa0", "\x93\x9a");  // 問題あ / 答
const QByteArray kRec2 = record("2", "\x93\xfa\x96\x7b", "\x82\xc9\x82\xd9\x82\xf1");  // 日本 / にほん
const QByteArray kBlank = QByteArray(1250, ' ');
const QByteArray kGap = QByteArray(1250, '\0');  // a record never written
// Four records, 5000 bytes, with the never-written and the all-blank records after the two that
// hold data.
const QByteArray kSource = kRec1 + kRec2 + kGap + kBlank;  // N = 4

// Prompt and title the input box must show, compared against the third dialog asked.
const QString kInputPrompt = QStringLiteral("最終レコード番号の入力");
const QString kInputTitle = QStringLiteral("最終レコード番号(データが入っている最後の番号）を入力");

// Each test gets its own harness with src.nek written and the screen opened; txttargetfile holds
// only the file name, which the panel's folder, the temporary one, completes.
struct Run {
  Harness h;
  Form8* f = nullptr;
  QString source;
  Run() {
    source = h.path(QStringLiteral("src.nek"));
    writeFile(source, kSource);
    h.screens->openBlankDelete();
    f = h.screens->form8();
    f->txttargetfile->setText(QStringLiteral("src.nek"));
  }
};

}  // namespace

class TestForm8 : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void screen();
  void lastRecordNumber_data();
  void lastRecordNumber();
  void cutsToM_data();
  void cutsToM();
  void pastTheSourceEndWritesBlanks();
  void sourceAsTarget();
  void cancelAtEachStep();
  void refusesMAboveTheTable();
  void unreadableSource();
  void failedWriteKeepsTheTarget();
};

void TestForm8::screen() {
  Harness h;
  h.screens->openBlankDelete();
  Form8* f = h.screens->form8();
  QVERIFY(f->isVisible());
  QCOMPARE(f->windowTitle(), QStringLiteral("空白レコード削除"));
  QCOMPARE(f->Command1->text(), QStringLiteral("空白レコード削除実行"));
  QCOMPARE(f->Command1->objectName(), QStringLiteral("Command1"));
  QCOMPARE(f->txttargetfile->text(), QString());
  QCOMPARE(QDir(f->Dir1->path()).canonicalPath(), QDir(h.tmp.path()).canonicalPath());
}

void TestForm8::lastRecordNumber_data() {
  QTest::addColumn<QString>("entry");
  // The value -99999 marks an entry that lastRecordNumber refuses.
  QTest::addColumn<int>("m");  // -99999 = refused
  QTest::newRow("0") << "0" << 0;
  QTest::newRow("blanks around") << "  12 " << 12;
  QTest::newRow("full-width digits") << QStringLiteral("１２") << 12;
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.6 rounds to the nearest,
  // 3.
  QTest::newRow("2.5 to even") << "2.5" << 2;
  QTest::newRow("3.5 to even") << "3.5" << 4;
  QTest::newRow("2.6") << "2.6" << 3;
  QTest::newRow("negative") << "-3" << -3;
  // The accepted range is -32768 to 32767; 32768 is refused.
  QTest::newRow("32767") << "32767" << 32767;
  QTest::newRow("32768") << "32768" << -99999;
  QTest::newRow("-32768") << "-32768" << -32768;
  QTest::newRow("empty (Cancel)") << "" << -99999;
  QTest::newRow("not a number") << "abc" << -99999;
  QTest::newRow("number and text") << "12abc" << -99999;
}

void TestForm8::lastRecordNumber() {
  QFETCH(QString, entry);
  QFETCH(int, m);
  // value_or turns a refusal into -99999 so both cases share one comparison.
  QCOMPARE(blankdelete::lastRecordNumber(entry).value_or(-99999), m);
}

void TestForm8::cutsToM_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QByteArray>("expected");
  // M = 2 keeps the first two records; M = 4 keeps all four, the zero-filled and blank ones too.
  QTest::newRow("M < N") << "2" << kRec1 + kRec2;
  QTest::newRow("blank records before M stay") << "4" << kSource;
  QTest::newRow("M = 0 (OK on the opening 0)") << QString() << QByteArray();
  QTest::newRow("M negative") << "-5" << QByteArray();
}

void TestForm8::cutsToM() {
  QFETCH(QString, entry);
  QFETCH(QByteArray, expected);
  Run r;
  const QString target = r.h.path(QStringLiteral("new.nek"));
  // 5000 z bytes fill the target first, so a write that overwrote only its start would leave some
  // of them behind.
  writeFile(target, QByteArray(5000, 'z'));  // replaced whole
  r.h.dialogs.fileAnswers << target;
  // For the empty entry no answer is queued, so the input box is left with its opening 0.
  if (!entry.isEmpty()) r.h.dialogs.inputAnswers << entry;
  // The click goes through the real button rather than calling Command1_Click directly.
  QTest::mouseClick(r.f->Command1, Qt::LeftButton);

  QCOMPARE(readFile(target), expected);
  // The source file is only read, never changed.
  QCOMPARE(readFile(r.source), kSource);
  const auto& asked = r.h.dialogs.asked;
  // Four dialogs in order: a message, the save dialog, the input box and the closing confirmation.
  QCOMPARE(asked.size(), 4);
  QCOMPARE(asked[0].kind, QStringLiteral("message"));
  QCOMPARE(asked[0].text, QStringLiteral("新しいファイル名を入力してください。"));
  QCOMPARE(asked[0].title, QStringLiteral("メッセージ"));
  QCOMPARE(asked[1].kind, QStringLiteral("save"));
  QCOMPARE(asked[1].text, QStringLiteral("ﾌｧｲﾙ(*.nek)|*.nek"));
  QCOMPARE(asked[1].flags, 0x806);
  QCOMPARE(asked[2].kind, QStringLiteral("input"));
  QCOMPARE(asked[2].text, kInputPrompt);
  QCOMPARE(asked[2].title, kInputTitle);
  QCOMPARE(asked[3].text, QStringLiteral("空白レコードを削除しました。「ＯＫ」をクリックしてください。"));
  QCOMPARE(asked[3].title, QStringLiteral("確認メッセージ"));

  // The screen closed; reopened it shows the new file's path and a fresh panel.
  QVERIFY(!r.f->isVisible());
  // Model values the screen leaves behind after a successful run.
  QCOMPARE(r.h.m.questionFilePath, QString());
  QCOMPARE(r.h.m.currentRecord, 6);
  QCOMPARE(r.h.m.questionFolder, QDir::toNativeSeparators(r.h.tmp.path()) + QDir::separator());
  r.h.screens->openBlankDelete();
  // Reopening reuses the same Form8, whose title now shows the new file's path.
  QCOMPARE(r.h.screens->form8(), r.f);
  QCOMPARE(r.f->windowTitle(), QDir::toNativeSeparators(target));
  QCOMPARE(r.f->txttargetfile->text(), QString());
  QVERIFY(r.f->isVisible());
}

void TestForm8::pastTheSourceEndWritesBlanks() {
  Run r;
  // Another file read earlier left questions in the table past this one's end.
  for (int i = 1; i <= 8; ++i) r.h.m.table.mondaibun[i] = QStringLiteral("前のファイルの問題");
  const QString target = r.h.path(QStringLiteral("new.nek"));
  r.h.dialogs.fileAnswers << target;
  r.h.dialogs.inputAnswers << QStringLiteral("7");
  r.f->Command1_Click();
  // M = 7 is past N = 4, so records 5 to 7 are written as blanks, not as the questions the earlier
  // file left at those places in the table.
  QCOMPARE(readFile(target), kSource + kBlank + kBlank + kBlank);
}

void TestForm8::sourceAsTarget() {
  Run r;
  r.h.dialogs.fileAnswers << r.source;
  r.h.dialogs.inputAnswers << QStringLiteral("1");
  r.f->Command1_Click();
  // With the source as target it ends up holding only record 1, and no other file, hidden ones
  // included, is left beside it.
  QCOMPARE(readFile(r.source), kRec1);
  QCOMPARE(QDir(r.h.tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("src.nek")});
}

void TestForm8::cancelAtEachStep() {
  {  // Cancel on the first message box does not stop anything.
    Run r;
    const QString target = r.h.path(QStringLiteral("new.nek"));
    // false answers the first message box with Cancel.
    r.h.dialogs.messageAnswers << false;
    r.h.dialogs.fileAnswers << target;
    r.h.dialogs.inputAnswers << QStringLiteral("1");
    r.f->Command1_Click();
    QCOMPARE(readFile(target), kRec1);
  }
  {  // Cancel in the save dialog: nothing written, no message.
    Run r;
    // std::nullopt cancels the save dialog; only two dialogs are asked and no file is made.
    r.h.dialogs.fileAnswers << std::nullopt;
    r.f->Command1_Click();
    QCOMPARE(r.h.dialogs.asked.size(), 2);
    QCOMPARE(r.f->windowTitle(), QStringLiteral("空白レコード削除"));
    QCOMPARE(QDir(r.h.tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("src.nek")});
  }
  {  // Cancel in the input box: the target is not touched.
    Run r;
    const QString target = r.h.path(QStringLiteral("old.nek"));
    writeFile(target, kRec2);
    r.h.dialogs.fileAnswers << target;
    r.h.dialogs.inputAnswers << std::nullopt;
    r.f->Command1_Click();
    QCOMPARE(readFile(target), kRec2);
    QCOMPARE(r.h.dialogs.asked.size(), 3);
    // Even after the input box is cancelled, questionFilePath and the title keep the chosen
    // target.
    QCOMPARE(r.h.m.questionFilePath, QDir::toNativeSeparators(target));
    QCOMPARE(r.f->windowTitle(), QDir::toNativeSeparators(target));
  }
  {  // Cancel on the final message behaves like OK.
    Run r;
    const QString target = r.h.path(QStringLiteral("new.nek"));
    // true answers the first message and false cancels the final one.
    r.h.dialogs.messageAnswers << true << false;
    r.h.dialogs.fileAnswers << target;
    r.h.dialogs.inputAnswers << QStringLiteral("2");
    r.f->Command1_Click();
    QCOMPARE(readFile(target), kRec1 + kRec2);
    QCOMPARE(r.h.m.questionFilePath, QString());
  }
}

void TestForm8::refusesMAboveTheTable() {
  Run r;
  const QString target = r.h.path(QStringLiteral("old.nek"));
  writeFile(target, kRec2);
  r.h.dialogs.fileAnswers << target;
  // 201 is refused with a message naming the entry and the 200 limit, and the target keeps its
  // bytes.
  r.h.dialogs.inputAnswers << QStringLiteral("201");
  r.f->Command1_Click();
  QCOMPARE(readFile(target), kRec2);
  const QStringList msgs = r.h.dialogs.messages();
  QCOMPARE(msgs.size(), 2);
  QVERIFY2(msgs[1].contains(QStringLiteral("201")) && msgs[1].contains(QStringLiteral("200 番まで")), qPrintable(msgs[1]));

  // 200 is the largest M the table takes.
  Run r2;
  r2.h.dialogs.fileAnswers << target;
  r2.h.dialogs.inputAnswers << QStringLiteral("200");
  r2.f->Command1_Click();
  // 200 records of 1250 bytes each.
  QCOMPARE(readFile(target).size(), 200 * 1250);
}

void TestForm8::unreadableSource() {
  for (const QString& name : {QStringLiteral("missing.nek"), QString()}) {
    Run r;
    r.f->txttargetfile->setText(name);
    // The table entry is marked so that a read which had started would show by overwriting it.
    r.h.m.table.mondaibun[1] = QStringLiteral("前のファイル");
    r.f->Command1_Click();
    QCOMPARE(r.h.dialogs.asked.size(), 1);
    QCOMPARE(r.h.dialogs.asked[0].title, QStringLiteral("空白レコード削除"));
    QVERIFY2(r.h.dialogs.asked[0].text.contains(QStringLiteral("読めませんでした")), qPrintable(r.h.dialogs.asked[0].text));
    QVERIFY(r.f->isVisible());  // the teacher can choose another file
    QCOMPARE(r.h.m.table.mondaibun[1], QStringLiteral("前のファイル"));
    // A failed read makes no file under the name asked for.
    QVERIFY(!QFileInfo::exists(r.h.path(QStringLiteral("missing.nek"))));
  }
  // A file of 200 records does not fit the table: refused before reading.
  Run r;
  // A 200-record source is refused before reading, so the table's first entry stays empty.
  writeFile(r.source, neka::test::questionFileBytes(200));
  r.f->Command1_Click();
  QCOMPARE(r.h.dialogs.asked.size(), 1);
  QVERIFY(r.h.dialogs.asked[0].text.contains(QStringLiteral("200 問")));
  QCOMPARE(r.h.m.table.mondaibun[1], QString());
}

void TestForm8::failedWriteKeepsTheTarget() {
  {  // A folder where the new file should be.
    Run r;
    const QString target = r.h.path(QStringLiteral("folder.nek"));
    QVERIFY(QDir(r.h.tmp.path()).mkdir(QStringLiteral("folder.nek")));
    r.h.dialogs.fileAnswers << target;
    r.h.dialogs.inputAnswers << QStringLiteral("2");
    r.f->Command1_Click();
    const QStringList msgs = r.h.dialogs.messages();
    QCOMPARE(msgs.size(), 2);
    QVERIFY2(msgs[1].contains(QStringLiteral("書き込めませんでした")), qPrintable(msgs[1]));
    // The folder is still a folder after the failed write.
    QVERIFY(QFileInfo(target).isDir());
    // questionFilePath already holds the target, although nothing was written there.
    QCOMPARE(r.h.m.questionFilePath, QDir::toNativeSeparators(target));
  }
  {  // A file-size limit cuts the write short: the source, chosen as the
     // target, keeps every byte.
    Run r;
    r.h.dialogs.fileAnswers << r.source;
    r.h.dialogs.inputAnswers << QStringLiteral("3");
    // The file-size limit drops to 3000 bytes, below the 3 * 1250 = 3750 that M = 3 needs, so the
    // write stops partway; ignoring SIGXFSZ makes the write fail with an error instead of ending
    // the process, and both are put back right after the click.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 3000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    r.f->Command1_Click();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    // The size is checked first so a short file fails with a clear count before the byte
    // comparison.
    QCOMPARE(readFile(r.source).size(), kSource.size());
    QCOMPARE(readFile(r.source), kSource);
    const QStringList msgs = r.h.dialogs.messages();
    QCOMPARE(msgs.size(), 2);
    QVERIFY2(msgs[1].contains(QStringLiteral("書き込めませんでした")), qPrintable(msgs[1]));
    // No partial or hidden file is left beside the source.
    QCOMPARE(QDir(r.h.tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("src.nek")});
  }
}

QTEST_MAIN(TestForm8)
#include "test_form8.moc"
