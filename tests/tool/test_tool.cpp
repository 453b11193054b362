// The built neka-tool, run as a user runs it: exit codes, what goes to
// standard output and error, and the sample set through export and import.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/files.h"

using neka::test::readFile;
using neka::test::writeFile;

namespace {

// kSample is the sample folder; tests append the file name or use the folder as working directory.
const QString kTool = QStringLiteral(NEKA_BINARY_DIR "/neka-tool");
const QString kSample = QStringLiteral(NEKA_SOURCE_DIR "/sample");

struct Run {
  int status = -1;
  QByteArray out, err;
};

// Runs the tool with a 30-second limit; on timeout or abnormal exit the process is killed and
// waited for, and a Run with status -1 and empty outputs is returned.
Run run(const QStringList& args, const QString& workDir = QString()) {
  QProcess p;
  if (!workDir.isEmpty()) p.setWorkingDirectory(workDir);
  p.start(kTool, args);
  Run r;
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.status = p.exitCode();
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

}  // namespace

class TestTool : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private Q_SLOTS:
  // Stops the whole case early, naming the path, when the tool was not built.
  void initTestCase() { QVERIFY2(QFile::exists(kTool), qPrintable(kTool)); }

  void usageHelpAndVersion() {
    // No arguments is wrong usage: status 2, nothing on standard output, usage on standard error.
    Run r = run({});
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.contains("neka-tool export"));
    r = run({"--help"});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.contains("neka-tool import IN.csv OUT.nek"));
    QVERIFY(r.err.isEmpty());
    // The unknown option is quoted back inside Japanese brackets.
    r = run({"export", "--bogus", "x.nek"});
    QCOMPARE(r.status, 2);
    QVERIFY(QString::fromUtf8(r.err).contains(QStringLiteral("「--bogus」")));
    r = run({"--version"});
    QCOMPARE(r.status, 0);
    // The version line is exact down to the newline, with the version text fixed at build time.
    QCOMPARE(r.out, QByteArray("neka-tool " NEKA_VERSION_TEXT "\n"));
  }

  void fileSizeLimitFailsTheWriteInsteadOfKillingTheTool() {
    // Under `ulimit -f` a write past the limit raises SIGXFSZ; the tool
    // ignores it, so the write fails and is reported.
    const QString nek = kSample + QStringLiteral("/kanji.nek");
    const QString out = dir_.filePath("limited.csv");
    {
      QFile f(out);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("previous");
    }
    QProcess p;
    // The script goes to sh -c, and the tool, input and output become $0, $1 and $2, so paths with
    // spaces stay whole; exec turns the limited shell into the tool.
    p.start(QStringLiteral("/bin/sh"), {"-c", "ulimit -f 1 && exec \"$0\" export \"$1\" -o \"$2\"", kTool, nek, out});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QVERIFY2(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("上限")), "no reason given");
    // The earlier file must keep its contents, so the write that hit the limit never replaced it.
    QCOMPARE(readFile(out), QByteArray("previous"));
  }

  void standardOutputIntoAPipeStaysAPipe() {
    // -o /dev/stdout into a pipe writes into the pipe, -o - too.
    const QString nek = kSample + QStringLiteral("/kanji.nek");
    const Run plain = run({"export", nek});
    QCOMPARE(plain.status, 0);
    // Both spellings must give exactly the bytes of an export with no -o.
    QCOMPARE(run({"export", nek, "-o", "/dev/stdout"}).out, plain.out);
    QCOMPARE(run({"export", nek, "-o", "-"}).out, plain.out);
  }

  void endlessStandardInputIsRefused() {
    QProcess p;
    // /dev/zero never ends, so import must give up on size and write nothing instead of reading
    // forever.
    p.start(QStringLiteral("/bin/sh"), {"-c", "exec \"$0\" import - \"$1\" < /dev/zero", kTool, dir_.filePath("z.nek")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("大きすぎる")));
    QVERIFY(!QFile::exists(dir_.filePath("z.nek")));
  }

  void sampleRoundTripsByteForByte() {
    const QString nek = kSample + QStringLiteral("/kanji.nek");
    QVERIFY(QFile::exists(nek));
    // To standard output...
    Run r = run({"export", nek});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.isEmpty(), r.err.constData());
    // The CSV begins with the header row, ended by CRLF.
    QVERIFY(r.out.startsWith("record,mondaibango,mondaibun,kaitou,betukaitou,kaisetu,zukeifile\r\n"));
    QVERIFY(r.out.contains(QStringLiteral("漢字").toUtf8()));
    // ...and to a file, then back.
    const QString csv = dir_.filePath("kanji.csv");
    r = run({"export", nek, "-o", csv});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.isEmpty());
    // The file written with -o holds the same bytes as standard output.
    QCOMPARE(readFile(csv), run({"export", nek}).out);
    // The output name is not ASCII.
    const QString back = dir_.filePath(QStringLiteral("戻し.nek"));
    r = run({"import", csv, back});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.isEmpty(), r.err.constData());
    // Importing the export gives back the original file byte for byte.
    QVERIFY(readFile(back) == readFile(nek));
  }

  void sampleChecksClean() {
    // Run from the sample folder with a relative name; the report names the file as it was given.
    const Run r = run({"check", "kanji.nek"}, kSample);
    QVERIFY2(r.status == 0, r.out.constData());
    QVERIFY(QString::fromUtf8(r.out).contains(QStringLiteral("kanji.nek: 問題点はありません")));
    QVERIFY(r.err.isEmpty());
  }

  void refusedImportNamesThePlaceAndKeepsOutput() {
    const QString csv = dir_.filePath("bad.csv");
    const QString out = dir_.filePath("keep.nek");
    {
      QFile f(csv);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // The first record's quoted field spans a CRLF; the second record's zukeifile column holds
      // 41 bytes, which import refuses.
      f.write("record,mondaibango,mondaibun,kaitou,betukaitou,kaisetu,zukeifile\n"
              "1,1,\"two\r\nlines\",ok,,,\n"
              "2,2,x,ok,,," + QByteArray(41, 'f') + "\n");
    }
    {
      QFile f(out);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("previous contents");
    }
    const Run r = run({"import", csv, out});
    QCOMPARE(r.status, 1);
    QVERIFY(r.out.isEmpty());
    // Rows are counted, not physical lines: the quoted line break does not advance the count, so
    // the second record is row 3, after the header and the first record.
    QVERIFY2(QString::fromUtf8(r.err).contains(QStringLiteral("3 行目、G 列（zukeifile）")), r.err.constData());
    // A refused import leaves the existing output untouched.
    QCOMPARE(readFile(out), QByteArray("previous contents"));
  }

  void checkReportsProblemsWithStatusOne() {
    const QString nek = dir_.filePath("broken.nek");
    {
      QFile f(nek);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // 625 two-byte pairs make 1250 bytes, the record length named in the expected message, and
      // "tail" adds the 4 bytes reported as a fragment after record 1.
      f.write(QByteArray("\x85\x40").repeated(625) + "tail");  // unassigned pairs
    }
    const Run r = run({"check", nek});
    // check exits 1 when it finds problems, and its report goes to standard output.
    QCOMPARE(r.status, 1);
    const QString out = QString::fromUtf8(r.out);
    QVERIFY(out.contains(QStringLiteral("broken.nek: 1 問")));
    QVERIFY(out.contains(QStringLiteral("読めないバイト")));
    QVERIFY(out.contains(QStringLiteral("レコード 1 のあとの 4 バイトは1レコード（1250 バイト）に満たない切れ端です")));
  }
};

QTEST_MAIN(TestTool)
#include "test_tool.moc"
