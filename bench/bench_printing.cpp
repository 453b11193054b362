// The printed question sheets of a 199-question file with every field full,
// both written to PDF through the program's printer, next to the bare PDF
// output of the same lines (one drawText per line on a plain QPrinter); and
// blank record deletion of a 199-record file (read it whole, write it cut).

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/printer.h"
#include "platform/qtprinter.h"
#include "printing/questionsheets.h"
#include "questionbank/blankdelete.h"
#include "questionbank/module1.h"
#include "questionbank/mondairecord.h"
#include "questionbank/wholefile.h"
#include "screens/form.h"

namespace {

constexpr int kRecords = 199;

// Every field full: 400 full-width characters of question, 25 of answer and
// alternative, 150 of explanation.
struct FullFile {
  QTemporaryDir dir;
  QString path;
  FullFile() {
    path = dir.filePath(QStringLiteral("full.nek"));
    QByteArray bytes;
    for (int i = 1; i <= kRecords; ++i) {
      neka::MondaiRecord r;
      r.mondaibango = QString::number(i).rightJustified(10, QLatin1Char('0'));
      r.mondaibun = QStringLiteral("次の漢字の読みを、ひらがなで書きなさい。").repeated(21).left(400);
      r.kaitou = QStringLiteral("やまかわ").repeated(7).left(25);
      r.betukaitou = QStringLiteral("さんせん").repeated(7).left(25);
      r.kaisetu = QStringLiteral("「山」の訓読みは「やま」、音読みは「サン」です。").repeated(7).left(150);
      r.zukeifile = QStringLiteral("chizu%1.jpg").arg(i);
      bytes += r.toBytes();
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
  }
};

FullFile& full() {
  static FullFile f;
  return f;
}

void BM_BothSheetsToPdf(benchmark::State& state) {
  const QString pdf = full().dir.filePath(QStringLiteral("sheets.pdf"));
  for (auto _ : state) {
    neka::Module1 m;
    neka::QtPrinter printer;
    printer.setPdfOutput(pdf);
    if (!neka::kaitouprint(m, printer, full().path).ok() || !neka::mondaiprint(m, printer, full().path).ok())
      state.SkipWithError("sheet failed");
  }
}
BENCHMARK(BM_BothSheetsToPdf)->Unit(benchmark::kMillisecond);

// The same lines, drawn as they come on a plain QPrinter: the least a PDF
// of these sheets costs.
void BM_BarePdfOfTheSameLines(benchmark::State& state) {
  neka::Module1 m;
  neka::RecordingPrinter rec;
  neka::kaitouprint(m, rec, full().path);
  neka::mondaiprint(m, rec, full().path);
  const QString pdf = full().dir.filePath(QStringLiteral("bare.pdf"));
  for (auto _ : state) {
    for (const auto& doc : rec.documents) {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      QPainter p(&printer);
      const QFont font(QFont(QStringLiteral("ＭＳ 明朝"), 10), &printer);
      p.setFont(font);
      const QFontMetricsF fm(font, &printer);
      const double height = printer.pageLayout().paintRectPixels(printer.resolution()).height();
      double y = 0;
      for (const auto& line : doc) {
        if (y + fm.lineSpacing() > height) {
          printer.newPage();
          y = 0;
        }
        p.drawText(QPointF(0, y + fm.ascent()), line.text);
        y += fm.lineSpacing();
      }
    }
  }
}
BENCHMARK(BM_BarePdfOfTheSameLines)->Unit(benchmark::kMillisecond);

void BM_BlankRecordDeletion(benchmark::State& state) {
  const QString target = full().dir.filePath(QStringLiteral("cut.nek"));
  for (auto _ : state) {
    neka::Module1 m;
    int n = 0;
    QString error;
    if (neka::readWholeQuestionFile(m, full().path, &n) || n != kRecords ||
        !neka::blankdelete::writeFirstRecords(m.table, n, kRecords, target, &error))
      state.SkipWithError("blank record deletion failed");
  }
}
BENCHMARK(BM_BlankRecordDeletion)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  neka::installFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
