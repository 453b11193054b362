// 成績画面表示 over the largest grade file the program writes (one record at
// student number 99999: 8 MB, 99,999 records) against a class of 40: read
// the file, build the lines, show the grade list with its rows on screen,
// write "seisekiex.csv", close the list.  The time is per listing; the
// counter rss_growth_mb is how much the process grew while the list was
// shown, over what it held before the first listing.
//
//   build/bench/neka-bench-gradelist --benchmark_filter=Class
//   build/bench/neka-bench-gradelist --benchmark_filter=Largest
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

void listGrades(benchmark::State& state, const QList<int>& numbers) {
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
    h.screens->openGrades();
    neka::Form9* f = h.screens->form9();
    const QList<QListWidgetItem*> found = f->File1->findItems(QStringLiteral("seiseki"), Qt::MatchExactly);
    if (found.size() != 1) {
      state.SkipWithError("grade file not listed");
      break;
    }
    f->File1->setCurrentItem(found.first());
    f->seisekigamenh->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    neka::Form1* list = h.screens->form1();
    QCoreApplication::processEvents();
    // Paint what is on screen, as the user sees it.
    benchmark::DoNotOptimize(list->List1->viewport()->grab());
    growth = std::max(growth, rssMegabytes() - before);
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  state.counters["rss_growth_mb"] = growth;
  state.counters["records"] = numbers.isEmpty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
}

void BM_ListClassOf40(benchmark::State& state) {
  QList<int> numbers;
  for (int i = 1; i <= 40; ++i) numbers << i;
  listGrades(state, numbers);
}
BENCHMARK(BM_ListClassOf40)->Unit(benchmark::kMillisecond);

void BM_ListLargestGradeFile(benchmark::State& state) {
  QList<int> numbers;
  for (int i = 1; i <= 40; ++i) numbers << i;
  numbers << int(neka::kLargestStudentNumber);
  listGrades(state, numbers);
}
BENCHMARK(BM_ListLargestGradeFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
