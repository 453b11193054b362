// 成績画面表示 over the largest grade file the program writes (one record at
// student number 99999: 8 MB, 99,999 records) against a class of 40: read
// the file, build the lines, show the grade list with its rows on screen
// (the ...List... benchmarks stop the clock there), write "seisekiex.csv"
// and place the rest of the rows (the ...ListAndCsv... ones stop after that),
// close the list.  The time is per listing; the counter rss_growth_mb is how
// much the process grew while the list was shown, over what it held before
// the first listing.
//
//   build/bench/neka-bench-gradelist --benchmark_filter=ListClass
//   build/bench/neka-bench-gradelist --benchmark_filter=ListLargest
// (one at a time for the memory figure: a process keeps what it once held).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QListWidget>

#include "grades/gradefile.h"
#include "screens/filechooserpanel.h"
#include "screens/form1.h"
#include "screens/form9.h"
#include "support/harness.h"

namespace {

double rssMegabytes() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
  return 0;
}

// `upTo` says where the timing of one listing stops: when the list is
// painted on screen, or once "seisekiex.csv" (written right after the list
// shows) is on disk too.  The rest of the listing runs untimed.
enum class Until { ListOnScreen, CsvWritten };

void listGrades(benchmark::State& state, const QList<int>& numbers, Until upTo) {
  neka::test::Harness h;
  const QString path = h.path(QStringLiteral("seiseki"));
  for (int n : numbers) {
    neka::SeisekiRecord r{QString::number(n), QStringLiteral("山田 太郎"), QStringLiteral("85"), QStringLiteral("17"),
                          QStringLiteral("20"), QStringLiteral("125")};
    if (!neka::writeGradeRecord(path, n, r).ok()) state.SkipWithError("cannot write the grade file");
  }
  // Measured once per process, before the first listing (the benchmark
  // library calls this function more than once).
  static const double before = rssMegabytes();
  double growth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    h.screens->openGrades();
    neka::Form9* f = h.screens->form9();
    const QList<QListWidgetItem*> found = f->File1->findItems(QStringLiteral("seiseki"), Qt::MatchExactly);
    if (found.size() != 1) {
      state.SkipWithError("grade file not listed");
      break;
    }
    f->File1->setCurrentItem(found.first());
    state.ResumeTiming();
    f->seisekigamenh->trigger();
    neka::Form1* list = h.screens->form1();
    // Paint what is on screen, as the user sees it.
    benchmark::DoNotOptimize(list->List1->viewport()->grab());
    if (upTo == Until::ListOnScreen) state.PauseTiming();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The rows are placed a batch at a time: on to the last one.
    const QModelIndex last = list->List1->model()->index(list->count() - 1, 0);
    for (int pass = 0; pass < 1000 && !list->List1->visualRect(last).isValid(); ++pass)
      QCoreApplication::processEvents();
    if (upTo == Until::CsvWritten) state.PauseTiming();
    growth = std::max(growth, rssMegabytes() - before);
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["rss_growth_mb"] = growth;
  state.counters["records"] = numbers.isEmpty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
}

QList<int> classOf40() {
  QList<int> numbers;
  for (int i = 1; i <= 40; ++i) numbers << i;
  return numbers;
}

QList<int> largestGradeFile() { return classOf40() << int(neka::kLargestStudentNumber); }

void BM_ListClassOf40(benchmark::State& state) { listGrades(state, classOf40(), Until::ListOnScreen); }
BENCHMARK(BM_ListClassOf40)->Unit(benchmark::kMillisecond);

void BM_ListLargestGradeFile(benchmark::State& state) { listGrades(state, largestGradeFile(), Until::ListOnScreen); }
BENCHMARK(BM_ListLargestGradeFile)->Unit(benchmark::kMillisecond);

void BM_ListAndCsvClassOf40(benchmark::State& state) { listGrades(state, classOf40(), Until::CsvWritten); }
BENCHMARK(BM_ListAndCsvClassOf40)->Unit(benchmark::kMillisecond);

void BM_ListAndCsvLargestGradeFile(benchmark::State& state) {
  listGrades(state, largestGradeFile(), Until::CsvWritten);
}
BENCHMARK(BM_ListAndCsvLargestGradeFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
