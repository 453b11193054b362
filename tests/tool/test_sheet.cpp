// neka-tool sheet, run as a teacher runs it: both sheets of the sample set
// as PDF, read back with pdftotext; files that cannot be printed.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "printing/questionsheets.h"
#include "questionbank/mondairecord.h"
#include "support/files.h"

namespace {

// The tool is taken from the build tree and the sample from the source tree, with both paths fixed
// when the test is compiled.
const QString kTool = QStringLiteral(NEKA_BINARY_DIR "/neka-tool");
const QString kSample = QStringLiteral(NEKA_SOURCE_DIR "/sample/kanji.nek");

// status stays -1 when the tool timed out or crashed, so any check on status fails instead of
// passing on a default.
struct Result {
  int status = -1;
  QString err;
};

// Runs the tool with up to a minute to finish and returns its exit code with standard error
// decoded as UTF-8; standard output is not kept.
Result tool(const QStringList& args) {
  QProcess p;
  // Both display variables are dropped, so a run that needed a display would fail here instead of
  // borrowing the machine's own.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the tool needs no screen
  env.remove(QStringLiteral("DISPLAY"));
  p.setProcessEnvironment(env);
  p.start(kTool, args);
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return {};
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// The "-" argument makes pdftotext write the text to standard output; a failed run gives an empty
// or partial string, which the callers' checks then reject.
QString pdfText(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Removes every character matching \s, so the checks compare content however pdftotext lays out
// lines and spaces; "a b\nc" becomes "abc".
QString squeezed(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

}  // namespace

class TestSheet : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void answersSheet();
  void testSheet();
  void fileThatCannotBePrinted();
  void intoAPipe();
  void wrongUsage();
  void help();

 private:
  // One temporary folder is shared by all test functions, which run in the order they are
  // declared, so answersSheet's exact listing holds only because it runs first.
  QTemporaryDir dir_;
};

void TestSheet::initTestCase() {
  // Without pdftotext no sheet can be read back, so the whole case is skipped instead of failed.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
}

void TestSheet::answersSheet() {
  const QString pdf = dir_.filePath(QStringLiteral("answers.pdf"));
  const Result r = tool({QStringLiteral("sheet"), kSample, QStringLiteral("--answers"), QStringLiteral("-o"), pdf});
  QVERIFY2(r.status == 0, qPrintable(r.err));
  const QString text = squeezed(pdfText(pdf));
  // The answers sheet must begin with the file-name line that the printing code builds for the
  // same native path, squeezed like the text.
  QVERIFY2(text.startsWith(squeezed(neka::sheets::fileNameLine(QDir::toNativeSeparators(kSample)))), qPrintable(text.left(200)));
  QVERIFY(text.contains(QStringLiteral("[解答]")));
  QVERIFY(text.contains(QStringLiteral("[別解]：")));
  // The answer box belongs to the test sheet only, so its absence tells the two kinds of sheet
  // apart.
  QVERIFY(!text.contains(QStringLiteral("[解答欄]")));
  // Hidden files are listed too, so a leftover temporary file next to the output fails this.
  QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("answers.pdf")});
}

void TestSheet::testSheet() {
  const QString pdf = dir_.filePath(QStringLiteral("test.pdf"));
  // A relative path is printed as the absolute one.
  QProcess p;
  // The tool starts from the sample folder and is given the bare file name.
  p.setWorkingDirectory(QStringLiteral(NEKA_SOURCE_DIR "/sample"));
  p.start(kTool, {QStringLiteral("sheet"), QStringLiteral("kanji.nek"), QStringLiteral("--test"), QStringLiteral("-o"), pdf});
  QVERIFY(p.waitForFinished(60000));
  QCOMPARE(p.exitCode(), 0);
  const QString text = squeezed(pdfText(pdf));
  // The test sheet opens with its number and name boxes, whose empty brackets are left for writing
  // in.
  QVERIFY2(text.startsWith(QStringLiteral("問題番号[]氏名[]")), qPrintable(text.left(100)));
  // Both spellings are accepted, whether or not squeezing removed the full-width space.
  QVERIFY(text.contains(QStringLiteral("[解答欄]　[]")) || text.contains(QStringLiteral("[解答欄][]")));
  QVERIFY(!text.contains(QStringLiteral("[別解]")));
}

void TestSheet::fileThatCannotBePrinted() {
  const QString pdf = dir_.filePath(QStringLiteral("bad.pdf"));
  const QString longFile = dir_.filePath(QStringLiteral("long.nek"));
  // 200 records' worth of spaces, written next to the output.
  neka::test::writeFile(longFile, QByteArray(200 * neka::MondaiRecord::kRecordLength, ' '));
  // Three inputs that must each fail: a missing file, a folder, and the space-filled file; each
  // must exit 1 with the message and create no PDF.
  for (const QString& input : {dir_.filePath(QStringLiteral("missing.nek")), dir_.path(), longFile}) {
    const Result r = tool({QStringLiteral("sheet"), input, QStringLiteral("--test"), QStringLiteral("-o"), pdf});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("何も印刷していません")), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(pdf));
  }
  // A sheet written over an earlier one keeps the earlier file's mode.
  neka::test::writeFile(pdf, "earlier");
  // Owner read and write only; the new sheet must end up with exactly these bits.
  QVERIFY(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner));
  QCOMPARE(tool({QStringLiteral("sheet"), kSample, QStringLiteral("--answers"), QStringLiteral("-o"), pdf}).status, 0);
  QVERIFY(neka::test::readFile(pdf).startsWith("%PDF-"));
  // Only the bits inside the mask are compared with owner read and write.
  QCOMPARE(QFile::permissions(pdf) & QFileDevice::Permissions(0x7077), QFile::ReadOwner | QFile::WriteOwner);
  QVERIFY(QFile::remove(pdf));
  // An earlier sheet is left as it was when the new one cannot be printed.
  neka::test::writeFile(pdf, "earlier");
  // longFile fails as in the loop above, and the earlier contents must then survive byte for byte.
  QCOMPARE(tool({QStringLiteral("sheet"), longFile, QStringLiteral("--answers"), QStringLiteral("-o"), pdf}).status, 1);
  QCOMPARE(neka::test::readFile(pdf), QByteArray("earlier"));
  // An output folder that does not exist.
  const Result r = tool({QStringLiteral("sheet"), kSample, QStringLiteral("--test"), QStringLiteral("-o"),
                         dir_.filePath(QStringLiteral("no/such/out.pdf"))});
  // A missing parent folder is reported as unwritable, not created.
  QCOMPARE(r.status, 1);
  QVERIFY2(r.err.contains(QStringLiteral("書き込めません")), qPrintable(r.err));
  // A folder given as the output.
  QCOMPARE(tool({QStringLiteral("sheet"), kSample, QStringLiteral("--test"), QStringLiteral("-o"), dir_.path()}).status, 1);
  // No partly written file is left behind.
  QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral(".*pdf*")}, QDir::Files | QDir::Hidden), QStringList());
}

void TestSheet::intoAPipe() {
  // /dev/stdout into a pipe is written into, not replaced.
  QProcess p;
  // QProcess gives the tool a pipe as standard output, so naming /dev/stdout must write into that
  // pipe.
  p.start(kTool, {QStringLiteral("sheet"), kSample, QStringLiteral("--test"), QStringLiteral("-o"), QStringLiteral("/dev/stdout")});
  QVERIFY(p.waitForFinished(60000));
  QCOMPARE(p.exitCode(), 0);
  QVERIFY(p.readAllStandardOutput().startsWith("%PDF-"));
  // The path must still be a symbolic link afterwards, not a regular file put in its place.
  QVERIFY(QFileInfo(QStringLiteral("/dev/stdout")).isSymLink());
  // "-o -" is standard output, as for every command.
  QProcess q;
  q.start(kTool, {QStringLiteral("sheet"), kSample, QStringLiteral("--answers"), QStringLiteral("-o"), QStringLiteral("-")});
  QVERIFY(q.waitForFinished(60000));
  QCOMPARE(q.exitCode(), 0);
  QVERIFY(q.readAllStandardOutput().startsWith("%PDF-"));
}

void TestSheet::wrongUsage() {
  const QString pdf = dir_.filePath(QStringLiteral("x.pdf"));
  // Each case breaks one rule: no file, neither mode, both modes, no -o, -o without a value, an
  // unknown option, two files.
  const QList<QStringList> cases{
      {QStringLiteral("sheet")},
      {QStringLiteral("sheet"), kSample, QStringLiteral("-o"), pdf},
      {QStringLiteral("sheet"), kSample, QStringLiteral("--answers"), QStringLiteral("--test"), QStringLiteral("-o"), pdf},
      {QStringLiteral("sheet"), kSample, QStringLiteral("--answers")},
      {QStringLiteral("sheet"), kSample, QStringLiteral("--answers"), QStringLiteral("-o")},
      {QStringLiteral("sheet"), kSample, QStringLiteral("--bogus"), QStringLiteral("-o"), pdf},
      {QStringLiteral("sheet"), kSample, kSample, QStringLiteral("--test"), QStringLiteral("-o"), pdf},
  };
  for (const QStringList& args : cases) {
    const Result r = tool(args);
    // Wrong usage exits 2, unlike the 1 of a file that cannot be printed; the joined arguments
    // name the failing case.
    QVERIFY2(r.status == 2, qPrintable(args.join(QLatin1Char(' '))));
    // The usage lists every command, sheet among them, and points to --help.
    QVERIFY2(r.err.contains(QStringLiteral("neka-tool sheet FILE.nek --answers|--test -o OUT.pdf")), qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral("--help")));
  }
  // No case may create the output, not even the ones whose arguments name it.
  QVERIFY(!QFileInfo::exists(pdf));
}

void TestSheet::help() {
  // "sheet --help" is the full help, with sheet's own lines.
  QProcess p;
  // The help goes to standard output with exit status 0.
  p.start(kTool, {QStringLiteral("sheet"), QStringLiteral("--help")});
  QVERIFY(p.waitForFinished(60000));
  QCOMPARE(p.exitCode(), 0);
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  QVERIFY(out.contains(QStringLiteral("sheet FILE.nek --answers|--test -o OUT.pdf")));
  QVERIFY(out.contains(QStringLiteral("問題解答印刷")));
  // A line of another command shows that the full help was printed, not only sheet's part.
  QVERIFY(out.contains(QStringLiteral("export FILE.nek")));
}

QTEST_MAIN(TestSheet)
#include "test_sheet.moc"
