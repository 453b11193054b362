// Reading a full question file (199 records, the most a drill takes) into the
// question table, against the least any reader must do: read the bytes and
// convert every field from code page 932.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "platform/cp932.h"
#include "questionbank/module1.h"
#include "questionbank/mondairecord.h"
#include "questionbank/questionfile.h"

namespace {

constexpr int kRecords = 199;

// A question file with realistic contents: Japanese text with line breaks,
// short answers, blank alternatives, a figure name.
struct SampleFile {
  QTemporaryDir dir;
  QString path;
  SampleFile() {
    path = dir.filePath(QStringLiteral("bench.nek"));
    QByteArray bytes;
    for (int i = 1; i <= kRecords; ++i) {
      neka::MondaiRecord r;
      r.mondaibango = QString::number(i);
      r.mondaibun = QStringLiteral("次の漢字の読みを、ひらがなで書きなさい。\r\n\r\n　　「山川%1」\r\n"
                                   "（言葉と言葉の間は半角スペースを一つ空けます。）")
                        .arg(i)
                        .repeated(1 + i % 4);
      r.kaitou = QStringLiteral("やま かわ");
      r.betukaitou = i % 3 ? QString() : QStringLiteral("さんせん");
      r.kaisetu = QStringLiteral("「山」の訓読みは「やま」、音読みは「サン」です。\r\n例：富士山（ふじさん）").repeated(1 + i % 3);
      r.zukeifile = i % 5 ? QStringLiteral("clrt.jpg") : QStringLiteral("chizu%1.jpg").arg(i);
      bytes += r.toBytes();
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
  }
};

SampleFile& sample() {
  static SampleFile s;
  return s;
}

void BM_readQuestionFile(benchmark::State& state) {
  const QString path = sample().path;
  auto m = std::make_unique<neka::Module1>();
  for (auto _ : state) {
    neka::readQuestionFile(*m, path);
    benchmark::DoNotOptimize(m->table.mondaibun[kRecords].constData());
  }
  if (m->currentRecord != kRecords + 2) state.SkipWithError("wrong record count");
  state.SetBytesProcessed(state.iterations() * kRecords * neka::MondaiRecord::kRecordLength);
}
BENCHMARK(BM_readQuestionFile)->Unit(benchmark::kMicrosecond);

// The floor: one read of the whole file, and each field decoded.
void BM_bareReadAndDecode(benchmark::State& state) {
  const QString path = sample().path;
  auto fields = std::make_unique<std::array<QString, kRecords * 6>>();
  for (auto _ : state) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    const QByteArray bytes = f.readAll();
    const char* p = bytes.constData();
    int k = 0;
    for (int r = 0; r < kRecords; ++r)
      for (int w : neka::MondaiRecord::kWidths) {
        (*fields)[size_t(k++)] = neka::cp932::decode(p, w);
        p += w;
      }
    benchmark::DoNotOptimize((*fields)[0].constData());
  }
  state.SetBytesProcessed(state.iterations() * kRecords * neka::MondaiRecord::kRecordLength);
}
BENCHMARK(BM_bareReadAndDecode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
