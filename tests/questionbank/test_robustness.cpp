// Damaged question files: the reading loop, the CSV export and the check
// take any bytes without crashing or hanging, and keep every field at its width.

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "questionbank/module1.h"
#include "platform/csv.h"
#include "questionbank/questioncsv.h"
#include "questionbank/questionfile.h"

using namespace neka;

namespace {

constexpr int kLen = MondaiRecord::kRecordLength;

QByteArray randomBytes(quint32 seed, qsizetype size) {
  QRandomGenerator gen(seed);
  QByteArray b(size, Qt::Uninitialized);
  for (char& c : b) c = char(gen.bounded(256));
  return b;
}

// Random bytes drawn from the ones that trouble a decoder most.
QByteArray nastyBytes(quint32 seed, qsizetype size) {
  static const char pool[] = {'\x81', '\x82', '\x9F', '\xE0', '\xFC', '\xFD', '\xFF', '\x80', '\xA0',
                              '\x00', '\x1A', '\x1C', '\x7F', ' ',    '@',    '\x0D', '\x0A', '"',
                              ',',    '\x5C'};
  QRandomGenerator gen(seed);
  QByteArray b(size, Qt::Uninitialized);
  for (char& c : b) c = pool[gen.bounded(int(sizeof pool))];
  return b;
}

QByteArray goodRecords(int n) {
  QByteArray b;
  for (int i = 1; i <= n; ++i) {
    MondaiRecord r;
    r.mondaibango = QString::number(i);
    r.mondaibun = QStringLiteral("「海%1」の読みは？\r\n二行目").arg(i);
    r.kaitou = QStringLiteral("うみ");
    r.kaisetu = QStringLiteral("説明");
    r.zukeifile = QStringLiteral("clrt.jpg");
    b += r.toBytes();
  }
  return b;
}

// Every field of a record with a lead byte in its last place.
QByteArray leadBytesAtFieldEnds(int n) {
  QByteArray b = goodRecords(n);
  for (int r = 0; r < n; ++r) {
    int off = r * kLen;
    for (int w : MondaiRecord::kWidths) {
      off += w;
      b[off - 1] = char(0x82);
    }
  }
  return b;
}

}  // namespace

class TestRobustness : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private Q_SLOTS:
  // A warning from Qt (a broken file name, a bad pattern) is a fault here too.
  void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

  void damagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("random, 3 records") << randomBytes(1, 3 * kLen);
    QTest::newRow("random, 7 records and a piece") << randomBytes(2, 7 * kLen + 613);
    QTest::newRow("random, under one record") << randomBytes(3, 1249);
    QTest::newRow("random, 199 records") << randomBytes(4, 199 * kLen);
    QTest::newRow("random, 230 records") << randomBytes(5, 230 * kLen);
    QTest::newRow("decoder-hostile bytes, 20 records") << nastyBytes(6, 20 * kLen);
    QTest::newRow("all FF") << QByteArray(5 * kLen, '\xFF');
    QTest::newRow("all lead bytes") << QByteArray(4 * kLen, '\x81');
    QTest::newRow("all zero") << QByteArray(3 * kLen, '\0');
    QTest::newRow("lead bytes at every field end") << leadBytesAtFieldEnds(6);
    QTest::newRow("lone lead byte ending the file") << goodRecords(2) + QByteArray(1, '\x82');
    const QByteArray good = goodRecords(5);
    for (int cut : {1, 9, 10, 811, 1249, 1251, 2 * kLen - 1, 3 * kLen + 700})
      QTest::newRow(qPrintable(QStringLiteral("truncated at %1").arg(cut))) << good.left(cut);
    QByteArray mixed = goodRecords(4);
    mixed.replace(kLen + 100, 500, randomBytes(7, 500));
    QTest::newRow("one damaged record among good ones") << mixed;
  }

  void damagedFiles() {
    QFETCH(QByteArray, bytes);
    const QString path = dir_.filePath(QStringLiteral("damaged.nek"));
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(bytes);
    }
    const qint64 k = bytes.size() / kLen;
    QElapsedTimer timer;
    timer.start();

    // The reading loop: entries 1..K at full width, then the empty entry.
    Module1 m;
    bool overflow = false;
    try {
      readQuestionFile(m, path);
    } catch (const TableIndexError& e) {
      overflow = true;
      QCOMPARE(e.index, 201);
    }
    QCOMPARE(overflow, k >= 200);
    const qint64 filled = std::min<qint64>(k, QuestionTable::kLast);
    if (!overflow) QCOMPARE(m.currentRecord, k + 2);
    for (qint64 i = 1; i <= filled; ++i) {
      const MondaiRecord r = m.table.record(int(i));
      const QString fields[] = {r.mondaibango, r.mondaibun, r.kaitou, r.betukaitou, r.kaisetu, r.zukeifile};
      for (int f = 0; f < 6; ++f) QCOMPARE(fields[f].size(), MondaiRecord::kWidths[f]);
    }
    if (!overflow) QVERIFY(m.table.mondaibun[k + 1].isEmpty());

    // The export: well-formed CSV, one row per record that is not a gap, and
    // import either takes it back or refuses it with a place named.
    questioncsv::ExportSummary summary;
    const QByteArray csv = questioncsv::exportBytes(bytes, &summary);
    QCOMPARE(summary.records, k);
    QCOMPARE(summary.trailingBytes, bytes.size() % kLen);
    QList<neka::csv::Row> rows;
    neka::csv::ParseError parseError;
    QVERIFY(neka::csv::parse(QString::fromUtf8(csv), rows, parseError));
    QCOMPARE(rows.size(), summary.exported + 1);
    for (const auto& row : rows) QCOMPARE(row.fields.size(), 7);
    QByteArray back;
    if (const auto e = questioncsv::importBytes(csv, back)) {
      QVERIFY(e->row >= 2);
      QVERIFY(e->column >= 2);
    } else {
      QVERIFY(back.size() <= bytes.size());
    }

    // The check finds the trailing piece and the undecodable bytes.
    const questioncsv::CheckReport report = questioncsv::checkQuestions(bytes, dir_.path());
    QCOMPARE(report.records, k);
    const bool undecodable = csv.contains("\xEF\xBF\xBD");
    QCOMPARE(report.problems.join('\n').contains(QStringLiteral("読めないバイト")), undecodable);
    QCOMPARE(report.problems.join('\n').contains(QStringLiteral("切れ端")), bytes.size() % kLen != 0);

    QVERIFY2(timer.elapsed() < 20000, "damaged input must not slow the readers to a crawl");
  }
};

QTEST_MAIN(TestRobustness)
#include "test_robustness.moc"
