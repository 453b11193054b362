// neka-tool's command line, run in-process: usage, help, version, argument
// splitting, and what export, import and check write and say.
// tests/tool/test_tool.cpp runs the built program.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "questionbank/mondairecord.h"
#include "support/filesizelimit.h"
#include "support/files.h"
#include "tool/tool.h"

using namespace neka;
using neka::test::readFile;
using neka::test::writeFile;

namespace {

// Question files are whole records laid end to end, so their sizes below are multiples of this.
constexpr int kLen = MondaiRecord::kRecordLength;
// The CSV header export writes, with CRLF line ends; import tests reuse it as their first row.
const QByteArray kHeader = "record,mondaibango,mondaibun,kaitou,betukaitou,kaisetu,zukeifile\r\n";

// Only four fields are set; the rest keep MondaiRecord's defaults.
MondaiRecord rec(const QString& bango, const QString& bun, const QString& kaitou, const QString& zukei) {
  MondaiRecord r;
  r.mondaibango = bango;
  r.mondaibun = bun;
  r.kaitou = kaitou;
  r.zukeifile = zukei;
  return r;
}

struct ToolRun {
  int status = -1;
  QByteArray out, err;
  QString errText() const { return QString::fromUtf8(err); }
  QString outText() const { return QString::fromUtf8(out); }
};

// The tool writes into QBuffers over run.out and run.err, so both streams come back as bytes with
// the status; args hold no program name.
ToolRun runTool(const QStringList& args) {
  ToolRun run;
  QBuffer out(&run.out), err(&run.err);
  out.open(QIODevice::WriteOnly);
  err.open(QIODevice::WriteOnly);
  run.status = tool::run(args, out, err);
  return run;
}

}  // namespace

class TestCommands : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  // One folder serves every test function in this object, so files written by one test are still
  // there in later ones.
  QString path(const QString& name) const { return dir_.filePath(name); }

 private Q_SLOTS:
  // Status 2 is expected for a malformed command line and 1 for a failure while running; errWords
  // need only appear somewhere in the error text.
  void commandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("errWords");
    QTest::newRow("no command") << QStringList{} << 2 << "コマンドがありません";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "知らないコマンド「frobnicate」";
    QTest::newRow("unknown option") << QStringList{"export", "-x", "a.nek"} << 2 << "知らないオプション「-x」";
    QTest::newRow("export without file") << QStringList{"export"} << 2 << "問題ファイルを1つ";
    QTest::newRow("-o without name") << QStringList{"export", "a.nek", "-o"} << 2 << "ファイル名が必要";
    QTest::newRow("import with one file") << QStringList{"import", "a.csv"} << 2 << "CSV ファイルと問題ファイル";
    QTest::newRow("check without file") << QStringList{"check"} << 2 << "check には";
    QTest::newRow("export of a missing file") << QStringList{"export", "missing.nek"} << 1
                                              << "missing.nek: ファイルがありません";
    QTest::newRow("check of a folder") << QStringList{"check", "."} << 1 << "フォルダーです";
    QTest::newRow("sheet without a kind") << QStringList{"sheet", "a.nek", "-o", "x.pdf"} << 2 << "--answers か --test";
    QTest::newRow("sheet with both kinds") << QStringList{"sheet", "a.nek", "--test", "--answers", "-o", "x.pdf"} << 2
                                           << "どちらか一つだけ";
    QTest::newRow("--answers is sheet's own") << QStringList{"export", "a.nek", "--answers"} << 2
                                              << "知らないオプション「--answers」";
    // Run in a process without fonts (this test's): said, nothing written.
    QTest::newRow("sheet without a QGuiApplication") << QStringList{"sheet", "missing.nek", "--test", "-o", "x.pdf"} << 1
                                                     << "QGuiApplication がありません";
  }
  // Errors go to err alone; every usage error (status 2) also points to --help.
  void commandLine() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, errWords);
    const ToolRun run = runTool(args);
    QCOMPARE(run.status, status);
    QVERIFY2(run.errText().contains(errWords), run.err.constData());
    QVERIFY(run.out.isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("missing.nek")));  // reading never creates
    if (status == 2) QVERIFY(run.err.contains("--help"));
  }

  // Help printed after a command name is the same full help, on out with status 0, naming each
  // command's synopsis.
  void helpListsEveryCommand() {
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"import", "--help"}}) {
      const ToolRun run = runTool(args);
      QCOMPARE(run.status, 0);
      for (const tool::Command& c : tool::commands()) QVERIFY(run.outText().contains(c.synopsis));
      QVERIFY(run.outText().contains(QStringLiteral("使い方: neka-tool export")));
      QVERIFY(run.outText().contains(QStringLiteral("レコード番号 record")));
      QVERIFY(run.err.isEmpty());
    }
  }

  void version() {
    const ToolRun run = runTool({"--version"});
    QCOMPARE(run.status, 0);
    // Only the program name and major version are pinned.
    QVERIFY(run.out.startsWith("neka-tool 10."));
    QVERIFY(run.err.isEmpty());
  }

  void exportToFileAndCheck() {
    const QString nek = path("set.nek");
    writeFile(nek, rec("1", "q", "a", "clrt.jpg").toBytes() + rec("2", "q", "a", "gone.bmp").toBytes());
    writeFile(path("clrt.jpg"), "picture");
    const QString csv = path("set.csv");
    ToolRun run = runTool({"export", nek, "-o", csv});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.isEmpty());
    // Each row is the record number, then the fields in header order; empty betukaitou and kaisetu
    // give empty columns.
    QCOMPARE(readFile(csv), kHeader + "1,1,q,a,,,clrt.jpg\r\n2,2,q,a,,,gone.bmp\r\n");
    run = runTool({"export", nek});
    QCOMPARE(run.out, readFile(csv));
    // check looks for each picture beside the question file: gone.bmp is missing, so one problem
    // and status 1, and creating it brings status 0.
    run = runTool({"check", nek});
    QCOMPARE(run.status, 1);
    QVERIFY(run.outText().contains(QStringLiteral("set.nek: 2 問")));
    QVERIFY(run.outText().contains(QStringLiteral("「gone.bmp」が問題ファイルと同じフォルダーにありません（レコード 2）")));
    QVERIFY(run.outText().contains(QStringLiteral("問題点が 1 件あります")));
    writeFile(path("gone.bmp"), "picture");
    run = runTool({"check", nek});
    QCOMPARE(run.status, 0);
    QVERIFY(run.outText().contains(QStringLiteral("問題点はありません")));
  }

  void refusedImportNamesRowAndColumnAndKeepsOutput() {
    const QString csv = path("bad.csv");
    const QString out = path("keep.nek");
    // The quoted first row spans two physical lines, yet the error names row 3, the second data
    // row counting the header, and column D, which is kaitou.
    writeFile(csv, kHeader + "1,,\"two\r\nlines\",ok,,,\n2,,,\xC3\xA9,,,\n");
    writeFile(out, QByteArray(3 * kLen, 'k'));
    const ToolRun run = runTool({"import", csv, out});
    QCOMPARE(run.status, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.errText().contains(QStringLiteral("3 行目、D 列（kaitou）")), run.err.constData());
    QVERIFY2(run.errText().contains(QStringLiteral("keep.nek は書きませんでした")), run.err.constData());
    QCOMPARE(readFile(out), QByteArray(3 * kLen, 'k'));
    // Besides the untouched output, no other file whose name contains keep, hidden ones included,
    // is left behind.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).filter("keep"), QStringList{"keep.nek"});
  }

  void importRefusesMoreThan199Records() {
    QByteArray csv = "問題文,解答\n";
    for (int i = 1; i <= 250; ++i) csv += "q,a\n";
    writeFile(path("big.csv"), csv);
    const ToolRun run = runTool({"import", path("big.csv"), path("big.nek")});
    QCOMPARE(run.status, 1);
    // The header is row 1 and 199 records fill rows 2 to 200, so the 200th record on row 201 is
    // the one refused, and no output is made.
    QVERIFY2(run.errText().contains(QStringLiteral("201 行目: 問題は 199 問までです")), run.err.constData());
    QVERIFY(!QFile::exists(path("big.nek")));
  }

  void importReplacesOutputWhole() {
    const QString csv = path("good.csv");
    const QString out = path("replace.nek");
    writeFile(csv, kHeader + "1,,,ok,,,\n");
    writeFile(out, QByteArray(10 * kLen, 'k'));
    const ToolRun run = runTool({"import", csv, out});
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    // Ten records shrink to exactly one; an empty mondaibango stays empty and an empty picture
    // column becomes clrt.jpg.
    QCOMPARE(readFile(out), rec("", "", "ok", "clrt.jpg").toBytes());
  }

  void failedWritesSayWhyAndKeepThePreviousFile() {
    writeFile(path("one.csv"), kHeader + "1,,,ok,,,\n");
    ToolRun run = runTool({"import", path("one.csv"), dir_.path()});
    QCOMPARE(run.status, 1);
    QVERIFY(run.errText().contains(QStringLiteral("フォルダーです")));

    // Cut short by a file-size limit: the reason, and the old file whole.
    QByteArray many;
    // Fifty 300-character questions make an export far larger than the 4096-byte limit, so the
    // write fails partway.
    for (int i = 1; i <= 50; ++i) many += rec(QString::number(i), QString(300, QLatin1Char('q')), "a", "clrt.jpg").toBytes();
    writeFile(path("many.nek"), many);
    writeFile(path("many.csv"), "previous export");
    {
      test::FileSizeLimit limit(4096);
      QVERIFY(limit.ok());
      run = runTool({"export", path("many.nek"), "-o", path("many.csv")});
    }
    QCOMPARE(run.status, 1);
    QVERIFY2(run.errText().contains(QStringLiteral("ファイルの大きさの上限")), run.err.constData());
    // The reason is stated, not a generic unknown error.
    QVERIFY(!run.errText().contains(QStringLiteral("Unknown")));
    QCOMPARE(readFile(path("many.csv")), QByteArray("previous export"));
  }

  void outputToADeviceIsWrittenInto() {
    writeFile(path("d.nek"), rec("1", "q", "a", "clrt.jpg").toBytes());
    // A device is written into rather than replaced: /dev/null succeeds, /dev/full reports a full
    // disk and is still a device afterwards.
    ToolRun run = runTool({"export", path("d.nek"), "-o", "/dev/null"});
    QCOMPARE(run.status, 0);
    run = runTool({"export", path("d.nek"), "-o", "/dev/full"});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.errText().contains(QStringLiteral("ディスクに空きがありません")), run.err.constData());
    QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists());
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
  }

  // /dev/zero never ends, so each command must stop reading by size; import must not leave its
  // output behind.
  void endlessInputIsRefused() {
    for (const QString& command : {QStringLiteral("export"), QStringLiteral("check"), QStringLiteral("import")}) {
      QStringList args{command, QStringLiteral("/dev/zero")};
      if (command == QLatin1String("import")) args << path("zero.nek");
      const ToolRun run = runTool(args);
      QCOMPARE(run.status, 1);
      QVERIFY2(run.errText().contains(QStringLiteral("大きすぎるため読むのをやめました")), run.err.constData());
    }
    QVERIFY(!QFile::exists(path("zero.nek")));
  }
};

// Runs without a QGuiApplication, which the sheet row in commandLine_data depends on.
QTEST_GUILESS_MAIN(TestCommands)
#include "test_commands.moc"
