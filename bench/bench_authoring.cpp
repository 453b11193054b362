// One move of the modification screen on a 199-record question file, each
// record with a 640×480 JPEG figure: write the shown record, read the next
// one, fill the six boxes and load the figure into the picture area -- next
// to the bare record write and read of the same record.  A move must finish
// well within one 16 ms frame.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/recordfile.h"
#include "questionbank/module1.h"
#include "questionbank/mondairecord.h"
#include "screens/form.h"
#include "screens/form2.h"
#include "screens/picturebox.h"
#include "screens/screens.h"

namespace {

constexpr int kRecords = 199;

neka::MondaiRecord sampleRecord(int i) {
  neka::MondaiRecord r;
  r.mondaibango = QString::number(i);
  r.mondaibun = QStringLiteral("次の地図を見て、矢印の指す県の名前を漢字で書きなさい。\r\n（%1）").arg(i).repeated(4);
  r.kaitou = QStringLiteral("長野県");
  r.betukaitou = QStringLiteral("長野");
  r.kaisetu = QStringLiteral("県庁所在地は長野市です。\r\n周りを八つの県に囲まれています。").repeated(3);
  r.zukeifile = QStringLiteral("chizu%1.jpg").arg(i);
  return r;
}

// A photograph-like JPEG of 640×480 (gradients and shapes, not one flat colour).
void writeFigure(const QString& path, int i) {
  QImage img(640, 480, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 640, 480);
  g.setColorAt(0, QColor::fromHsv((i * 37) % 360, 120, 230));
  g.setColorAt(1, QColor::fromHsv((i * 91) % 360, 200, 90));
  p.fillRect(img.rect(), g);
  for (int k = 0; k < 40; ++k) {
    p.setBrush(QColor::fromHsv((k * 53 + i) % 360, 180, 200));
    p.drawEllipse(QPoint((k * 97) % 640, (k * 61) % 480), 20 + k, 15 + k / 2);
  }
  p.end();
  if (!img.save(path, "JPEG", 85)) std::abort();
}

struct World {
  QTemporaryDir dir;
  QString file;
  neka::Module1 m;
  neka::ScriptedDialogs dialogs;
  neka::RecordingPrinter printer;
  neka::Services services;
  std::unique_ptr<neka::Screens> screens;
  neka::Form2* form = nullptr;

  World() {
    file = dir.filePath(QStringLiteral("chizu.nek"));
    QByteArray bytes;
    for (int i = 1; i <= kRecords; ++i) {
      bytes += sampleRecord(i).toBytes();
      writeFigure(dir.filePath(QStringLiteral("chizu%1.jpg").arg(i)), i);
    }
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
    f.close();
    QDir::setCurrent(dir.path());
    services.dialogs = &dialogs;
    services.printer = &printer;
    screens = std::make_unique<neka::Screens>(m, services);
    form = screens->loadForm2();
    form->showCentred();
    // 修正画面表示 on record 100.
    dialogs.fileAnswers << file;
    dialogs.inputAnswers << QStringLiteral("100");
    form->mnsyuusei->trigger();
    if (m.currentRecord != 100 || form->Image1->image().isNull()) std::abort();
  }
};

World& world() {
  static World w;
  return w;
}

// 修正次へ then 修正前へ: two moves per round, between records 100 and 101.
void BM_move(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    w.form->syuseinext_Click();
    w.form->syuseibefor_Click();
  }
  if (w.m.currentRecord != 100 || w.form->Image1->image().isNull()) state.SkipWithError("move went wrong");
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["time_per_move"] =
      benchmark::Counter(double(state.iterations()) * 2, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_move)->Unit(benchmark::kMicrosecond);

// The same two moves with a blank figure field: write, read and fill the
// boxes, and empty the picture area.
void BM_moveWithoutFigure(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    w.form->Text5->clear();
    w.form->syuseinext_Click();
    w.form->Text5->clear();
    w.form->syuseibefor_Click();
  }
  if (w.m.currentRecord != 100 || !w.form->Image1->image().isNull()) state.SkipWithError("move went wrong");
  // Back to the figures for whatever runs next.
  neka::RecordFile f;
  f.open(w.file, neka::MondaiRecord::kRecordLength);
  f.write(101, sampleRecord(101).toBytes());
  w.form->Text5->setText(QStringLiteral("chizu100.jpg"));
  state.counters["time_per_move"] =
      benchmark::Counter(double(state.iterations()) * 2, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_moveWithoutFigure)->Unit(benchmark::kMicrosecond);

// The floor: open the file, write record 100, read record 101, close.
void BM_bareWriteAndRead(benchmark::State& state) {
  World& w = world();
  const QByteArray rec = sampleRecord(100).toBytes();
  QByteArray out;
  for (auto _ : state) {
    neka::RecordFile f;
    if (!f.open(w.file, neka::MondaiRecord::kRecordLength)) state.SkipWithError("cannot open");
    f.write(100, rec);
    f.read(101, out);
    benchmark::DoNotOptimize(out.constData());
  }
}
BENCHMARK(BM_bareWriteAndRead)->Unit(benchmark::kMicrosecond);

// Loading one 640×480 JPEG figure alone.
void BM_loadFigure(benchmark::State& state) {
  World& w = world();
  neka::PictureBox box;
  const QString path = QDir(w.dir.path()).filePath(QStringLiteral("chizu101.jpg"));
  for (auto _ : state) {
    if (!box.load(path)) state.SkipWithError("cannot load");
  }
}
BENCHMARK(BM_loadFigure)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  neka::installFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
