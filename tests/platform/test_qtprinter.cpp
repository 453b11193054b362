// The real printer, printing into PDF files read back with poppler's tools.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "grades/gradereports.h"
#include "printing/questionsheets.h"
#include "grades/seisekirecord.h"
#include "platform/qtprinter.h"
#include "screens/form.h"

using namespace neka;

namespace {

// Waits up to 60 seconds; on a timeout it returns an empty string, so text checks fail instead of
// hanging. Only standard output is kept.
QString run(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// -layout keeps the page's columns and line breaks, and "-" sends the text to standard output,
// where run collects it.
QString pdfText(const QString& pdf) { return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}); }

// Takes the count from pdfinfo's "Pages:" line; -1 when the tool fails or the line is missing,
// which no real page count equals.
int pdfPages(const QString& pdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Strips every whitespace character, so text padded into columns or split over printed lines still
// compares as one string.
QString squeezed(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

}  // namespace

class TestQtPrinter : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase();
  void linesInTheirFonts();
  void newPageWhenFull();
  void wideLineGoesOnNotCutOff();
  void emptyDocumentIsOneBlankPage();
  void documentThatCannotStart();
  void gradeTablePage();
  void noPrinterSaysSoAndStaysReady();
  void setupChoiceHoldsForLaterDocuments();
  void setupDialogIsASetup();

 private:
  // One temporary directory for the whole test object, removed with it; each slot writes its own
  // file name inside it.
  QTemporaryDir dir_;
};

void TestQtPrinter::initTestCase() {
  // QSKIP in initTestCase skips every slot of the class as soon as one of the poppler tools is
  // missing.
  for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool))));
  installFontSubstitutions();
}

void TestQtPrinter::linesInTheirFonts() {
  const QString pdf = dir_.filePath(QStringLiteral("fonts.pdf"));
  QtPrinter p;
  p.setPdfOutput(pdf);
  p.setFontName(QStringLiteral("ＭＳ 明朝"));
  p.setFontSize(12);
  p.printLine(QStringLiteral("成績一覧表"));
  p.setFontName(QStringLiteral("ＭＳ ゴシック"));
  // font() gives settings that can be written, and bold stays on for following lines until it is
  // set back.
  p.font().bold = true;
  p.printLine(QStringLiteral("大変よくできました！"));
  p.font().bold = false;
  // The "a b c" check below expects the CR LF pair and the NUL to come out as single spaces.
  p.printLine(QStringLiteral("a\r\nb") + QChar(0) + QStringLiteral("c"));  // one printed line
  // Counted before endDoc: the page still in progress already counts.
  QCOMPARE(p.pagesPrinted(), 1);
  p.endDoc();
  QVERIFY(!p.lastJobFailed());

  const QString text = pdfText(pdf);
  QVERIFY2(text.contains(QStringLiteral("成績一覧表")), qPrintable(text));
  QVERIFY(text.contains(QStringLiteral("大変よくできました！")));
  QVERIFY(text.contains(QStringLiteral("a b c")));
  QCOMPARE(pdfPages(pdf), 1);
  const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
  // pdffonts lists the fonts in the PDF, so both MS names must have reached the file as IPA fonts.
  QVERIFY2(fonts.contains(QStringLiteral("IPAMincho")), qPrintable(fonts));
  QVERIFY2(fonts.contains(QStringLiteral("IPAGothic")), qPrintable(fonts));
}

void TestQtPrinter::newPageWhenFull() {
  const QString pdf = dir_.filePath(QStringLiteral("pages.pdf"));
  QtPrinter p;
  p.setPdfOutput(pdf);
  p.setFontSize(12);
  // At 12 points, 150 lines are expected to fill at least three pages.
  for (int i = 1; i <= 150; ++i) p.printLine(QStringLiteral("行%1").arg(i));
  const int pages = p.pagesPrinted();
  p.endDoc();
  QVERIFY(pages >= 3);
  // pages was read before endDoc, so the printer's own count must agree with the finished file.
  QCOMPARE(pdfPages(pdf), pages);
  // Every line once, in order.
  const QString text = pdfText(pdf);
  qsizetype at = 0;
  for (int i = 1; i <= 150; ++i) {
    // The number must be followed by whitespace, a line end, a form feed (pdftotext's page break)
    // or the end of text, so 行1 does not match inside 行10.
    const QRegularExpression line(QStringLiteral("(^|\\n)\\s*行%1\\s*(\\n|\\f|$)").arg(i));
    const QRegularExpressionMatch m = line.match(text, at);
    QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("line %1").arg(i)));
    // The next search starts one character past this match, so the lines must appear in increasing
    // order.
    at = m.capturedStart() + 1;
  }
}

void TestQtPrinter::wideLineGoesOnNotCutOff() {
  const QString pdf = dir_.filePath(QStringLiteral("wide.pdf"));
  QtPrinter p;
  p.setPdfOutput(pdf);
  p.setFontSize(12);
  QString wide;
  // Each piece is a four-digit zero-padded number plus three kana, from "0000あいう" to "0015あいう": 16
  // × 7 = 112 characters.
  for (int i = 0; i < 16; ++i) wide += QStringLiteral("%1あいう").arg(i, 4, 10, QLatin1Char('0'));
  p.printLine(wide);
  p.printLine(QStringLiteral("次の行"));
  p.endDoc();
  const QStringList lines = pdfText(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // With whitespace removed, the wide text comes out whole and is followed directly by 次の行, so
  // wrapping added only whitespace.
  QVERIFY(squeezed(pdfText(pdf)).startsWith(wide + QStringLiteral("次の行")));
  QVERIFY(lines.size() >= 3);  // the wide line took two printed lines
}

void TestQtPrinter::emptyDocumentIsOneBlankPage() {
  const QString pdf = dir_.filePath(QStringLiteral("empty.pdf"));
  QtPrinter p;
  p.setPdfOutput(pdf);
  // With no printLine at all, endDoc still writes a PDF of one page.
  p.endDoc();
  QCOMPARE(pdfPages(pdf), 1);
}

void TestQtPrinter::documentThatCannotStart() {
  QtPrinter p;
  // A folder that does not exist keeps the document from starting; the warning is expected once,
  // from the printLine calls below.
  p.setPdfOutput(dir_.filePath(QStringLiteral("no/such/folder/x.pdf")));
  QTest::ignoreMessage(QtWarningMsg, "NEKA: the printer could not start the document");
  p.printLine(QStringLiteral("a"));
  p.printLine(QStringLiteral("b"));
  p.endDoc();
  QVERIFY(p.lastJobFailed());
  // The next document starts afresh.
  const QString pdf = dir_.filePath(QStringLiteral("after.pdf"));
  p.setPdfOutput(pdf);
  p.printLine(QStringLiteral("c"));
  p.endDoc();
  // The same QtPrinter is reused, so the earlier failure must not carry over into the new job.
  QVERIFY(!p.lastJobFailed());
  QVERIFY(pdfText(pdf).contains(QLatin1Char('c')));
}

void TestQtPrinter::gradeTablePage() {
  // The grade table as the grades screen prints it.
  GradeTable t;
  t.clear();
  const QList<SeisekiRecord> recs{
      {QStringLiteral("1"), QStringLiteral("山田 太郎"), QStringLiteral("85"), QStringLiteral("17"), QStringLiteral("20"), QStringLiteral("125")},
      {QStringLiteral("2"), QStringLiteral("あいうえおかきくけこさしすせそ"), QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("3599")},
      {QStringLiteral("3"), QStringLiteral("Smith, John"), QStringLiteral("55"), QStringLiteral("11"), QStringLiteral("20"), QStringLiteral("61")}};
  for (const SeisekiRecord& r : recs) {
    // Each record goes through toBytes and fromBytes, so the table holds what a grade file round
    // trip gives.
    appendGrade(t, SeisekiRecord::fromBytes(r.toBytes()));
  }
  // When NEKA_KEEP_PRINT is set, the PDF is written to that path plus ".pdf", and at the end its
  // pages are rendered as PNG at 100 dpi.
  const QString keep = qEnvironmentVariable("NEKA_KEEP_PRINT");
  const QString pdf = keep.isEmpty() ? dir_.filePath(QStringLiteral("grades.pdf")) : keep + QStringLiteral(".pdf");
  QtPrinter p;
  p.setPdfOutput(pdf);
  p.setFontName(QStringLiteral("ＭＳ 明朝"));
  p.setFontSize(12);
  for (const QString& line : gradereports::printLines(t)) p.printLine(line);
  p.endDoc();

  const QString text = pdfText(pdf);
  QVERIFY(text.contains(QStringLiteral("成績一覧表")));
  // The separator fits on one printed line.
  QCOMPARE(text.count(QRegularExpression(QStringLiteral("(^|\\n)\\s*-{86}\\s*(\\n|$)"))), 4);
  // Compared without whitespace, because names are padded into columns.
  for (const SeisekiRecord& r : recs) QVERIFY2(squeezed(text).contains(squeezed(r.simei)), qPrintable(r.simei));
  // Once whitespace is gone, record 2's fields must appear in order, number, name, 100, 20, 20,
  // 3599, with nothing else between them.
  QVERIFY(squeezed(text).contains(QStringLiteral("2あいうえおかきくけこさしすせそ1002020") + QStringLiteral("3599")));
  if (!keep.isEmpty())
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf, keep});
}

void TestQtPrinter::noPrinterSaysSoAndStaysReady() {
  // This machine has no printer: the printer as it starts cannot print.
  QtPrinter p;
  // A set output file or the native format means a printer is configured, so the failure cannot be
  // produced and the test is skipped.
  if (!p.qprinter().outputFileName().isEmpty() || p.qprinter().outputFormat() == QPrinter::NativeFormat)
    QSKIP("this machine has a printer");
  QTest::ignoreMessage(QtWarningMsg, "NEKA: the printer could not start the document");
  p.printLine(QStringLiteral("印刷されない行"));
  // endDoc reports the failed job as false, and lastError must mention プリンタ.
  QVERIFY(!p.endDoc());
  QVERIFY2(p.lastError().contains(QStringLiteral("プリンタ")), qPrintable(p.lastError()));
  // The failure text shown to the user must carry lastError after its fixed opening sentence.
  const QString text = printFailedText(p);
  QVERIFY(text.startsWith(QStringLiteral("印刷を開始できませんでした。")));
  QVERIFY(text.contains(p.lastError()));

  // A PDF file chosen afterwards (as printer setup does) is taken and
  // written: the failed start did not leave the printer busy.
  const QString pdf = dir_.filePath(QStringLiteral("afterfailure.pdf"));
  // The same QPrinter is switched to PDF directly; the earlier failed start must not keep it from
  // taking the new file.
  p.qprinter().setOutputFormat(QPrinter::PdfFormat);
  p.qprinter().setOutputFileName(pdf);
  QCOMPARE(p.qprinter().outputFileName(), pdf);
  p.printLine(QStringLiteral("設定のあとの印刷"));
  QVERIFY(p.endDoc());
  QVERIFY(p.lastError().isEmpty());
  QVERIFY(pdfText(pdf).contains(QStringLiteral("設定のあとの印刷")));
}

void TestQtPrinter::setupChoiceHoldsForLaterDocuments() {
  // A PDF file that cannot be written fails, keeps the other settings, and
  // the file chosen next holds for every later document.
  QtPrinter p;
  // Landscape is set before the failure so the test can check that a failed job keeps it.
  p.qprinter().setPageOrientation(QPageLayout::Landscape);
  p.setPdfOutput(dir_.filePath(QStringLiteral("no/such/folder/x.pdf")));
  QTest::ignoreMessage(QtWarningMsg, "NEKA: the printer could not start the document");
  p.printLine(QStringLiteral("a"));
  QVERIFY(!p.endDoc());
  QVERIFY2(p.lastError().contains(QStringLiteral("x.pdf")), qPrintable(p.lastError()));
  QCOMPARE(p.qprinter().pageLayout().orientation(), QPageLayout::Landscape);
  const QString pdf = dir_.filePath(QStringLiteral("chosen.pdf"));
  p.qprinter().setOutputFileName(pdf);
  for (const QString& line : {QStringLiteral("一枚目"), QStringLiteral("二枚目")}) {
    // The file is removed before each job, so finding the line proves that this endDoc wrote to
    // the chosen file again.
    QFile::remove(pdf);
    p.printLine(line);
    QVERIFY(p.endDoc());
    QVERIFY(pdfText(pdf).contains(line));
  }
}

void TestQtPrinter::setupDialogIsASetup() {
  // The real printer setup dialog: its accept button says OK, and choosing
  // "PDF" with a file name there sends a question sheet into that file.
  const QString pdf = dir_.filePath(QStringLiteral("setup.pdf"));
  QtPrinter p;
  QStringList buttons;
  bool choseFile = false;
  // Runs inside the modal loop of setupDialog, on the print dialog it opens.
  QTimer::singleShot(0, this, [&] {
    auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    for (QDialogButtonBox* box : dlg->findChildren<QDialogButtonBox*>())
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
    // Looked up by object name; if either is missing, choseFile stays false and the test fails
    // after the dialog is still accepted.
    auto* printers = dlg->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = dlg->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (printers && file) {
      for (int i = 0; i < printers->count(); ++i)
        if (printers->itemText(i).contains(QStringLiteral("PDF"))) printers->setCurrentIndex(i);
      file->setText(pdf);
      choseFile = true;
    }
    dlg->accept();
  });
  QVERIFY(p.setupDialog(nullptr));
  QVERIFY2(buttons.contains(QStringLiteral("OK")), qPrintable(buttons.join(QLatin1Char('|'))));
  // No button text may contain 印刷 or Print, since the dialog only sets the printer up.
  for (const QString& b : buttons) {
    QVERIFY2(!b.contains(QStringLiteral("印刷")) && !b.contains(QStringLiteral("Print")), qPrintable(b));
  }
  QVERIFY(choseFile);
  QCOMPARE(p.qprinter().outputFileName(), pdf);

  Module1 m;
  const QString sample = QStringLiteral(NEKA_SOURCE_DIR "/sample/kanji.nek");
  // A question sheet for the sample file, printed through p, must reach the PDF chosen in the
  // dialog.
  QVERIFY(kaitouprint(m, p, sample).ok());
  QVERIFY(squeezed(pdfText(pdf)).contains(squeezed(sheets::fileNameLine(sample))));
}

QTEST_MAIN(TestQtPrinter)
#include "test_qtprinter.moc"
