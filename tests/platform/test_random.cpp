// The random source: numbers in [0, 1), and re-seeding from the timer that
// mixes the timer into the state instead of restarting the sequence.

#include <QSet>
#include <QTest>

#include "platform/random.h"

using namespace neka;

class RandomTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void reseedingInOneTimerTickDoesNotRepeat() {
    // The timer stands still, as it does between draws within one tick.
    MixingRandom r(42, [] { return std::uint64_t(1000); });
    QSet<double> seen;
    for (int i = 0; i < 1000; ++i) {
      r.reseedFromTimer();
      const double x = r.next();
      QVERIFY(x >= 0.0 && x < 1.0);
      seen.insert(x);
    }
    QCOMPARE(seen.size(), 1000);
  }

  void sameSeedAndTimerGiveTheSameSequence() {
    std::uint64_t t1 = 5, t2 = 5;
    MixingRandom a(7, [&t1] { return t1++; });
    MixingRandom b(7, [&t2] { return t2++; });
    for (int i = 0; i < 100; ++i) {
      a.reseedFromTimer();
      b.reseedFromTimer();
      QCOMPARE(a.next(), b.next());
    }
  }

  void drawsCoverTheRangeEvenly() {
    MixingRandom r(1);
    int buckets[10] = {};
    for (int i = 0; i < 100000; ++i) ++buckets[int(r.next() * 10)];
    for (int b : buckets) QVERIFY2(b > 9000 && b < 11000, qPrintable(QString::number(b)));
  }
};

QTEST_MAIN(RandomTest)
#include "test_random.moc"
