// The order of a drill and the clock readings.

#include <QTest>
#include <algorithm>

#include "platform/clock.h"
#include "platform/random.h"
#include "study/studyorder.h"

using namespace neka;

namespace {

// Gives the numbers of a list in turn, then the last one for ever.
class ListRandom final : public Random {
 public:
  explicit ListRandom(QList<double> values) : values_(std::move(values)) {}
  void reseedFromTimer() override { ++reseeds; }
  // Each call takes the next listed number. Once the list runs out, it repeats the last one it
  // gave, or 0 if the list was empty from the start.
  double next() override {
    ++draws;
    const double v = values_.isEmpty() ? last_ : values_.takeFirst();
    last_ = v;
    return v;
  }
  int reseeds = 0;
  int draws = 0;

 private:
  QList<double> values_;
  double last_ = 0;
};

// Counts the draws of a real generator.
class CountingRandom final : public Random {
 public:
  // The timer lambda hands out 1, 2, 3 and so on, so each re-seed is the same from run to run.
  // timer_ is declared before inner_, so it is set before inner_ is built around it.
  explicit CountingRandom(std::uint64_t seed) : inner_(seed, [this] { return ++timer_; }) {}
  void reseedFromTimer() override { inner_.reseedFromTimer(); }
  double next() override {
    ++draws;
    return inner_.next();
  }
  int draws = 0;

 private:
  std::uint64_t timer_ = 0;
  MixingRandom inner_;
};

// Checks that slots 1 to n hold each of 1 to n exactly once; slot 0 is never looked at. order must
// have at least n + 1 slots.
bool isPermutation(const OrderList& order, int n) {
  std::vector<int> v(order.begin() + 1, order.begin() + 1 + n);
  std::sort(v.begin(), v.end());
  for (int i = 0; i < n; ++i)
    if (v[std::size_t(i)] != i + 1) return false;
  return true;
}

}  // namespace

class TestStudyOrder : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void alldrawnStopsAtFirstUndrawn();
  void sequential();
  void randomIsPermutationForEverySize();
  void randomFollowsFirstDraws();
  void randomPastThousandDraws();
  void randomWithStuckGenerator();
  void randomOfNothingLeavesOrder();
  void orderBeyondList();
  void clock_data();
  void clock();
  void clockKeepsPartsOnOddText();
  void elapsed_data();
  void elapsed();
};

// alldrawn gives 1 when slots 1 to n all hold a nonzero value, and 0 at the first zero. Slot 0 is
// ignored, as the first row shows. When n is 0 or negative no slot is checked, so the result is 1.
void TestStudyOrder::alldrawnStopsAtFirstUndrawn() {
  QCOMPARE(alldrawn(3, {0, 1, 1, 1}), 1);
  QCOMPARE(alldrawn(3, {0, 1, 0, 1}), 0);
  QCOMPARE(alldrawn(2, {0, 1, 1, 0}), 1);
  QCOMPARE(alldrawn(0, {0}), 1);
  QCOMPARE(alldrawn(-1, {}), 1);
}

// seqorder writes 1 to n into slots 1 to n in order, and touches neither slot 0 nor anything past
// n.
void TestStudyOrder::sequential() {
  OrderList order{};
  order[4] = 99;
  seqorder(3, order);
  QCOMPARE(order[1], 1);
  QCOMPARE(order[2], 2);
  QCOMPARE(order[3], 3);
  QCOMPARE(order[4], 99);  // beyond n: kept
  QCOMPARE(order[0], 0);
}

// Each size gets its own seed, n * 7919 + 1. The -5 placed just past n checks that the shuffle
// writes only slots 1 to n.
void TestStudyOrder::randomIsPermutationForEverySize() {
  int overThousand = 0;
  for (int n = 0; n <= 199; ++n) {
    CountingRandom random(std::uint64_t(n) * 7919 + 1);
    OrderList order{};
    order[std::size_t(n) + 1] = -5;  // entries past n stay as they were
    randomorder(n, order, random);
    QVERIFY2(isPermutation(order, n), qPrintable(QStringLiteral("n = %1").arg(n)));
    QCOMPARE(order[std::size_t(n) + 1], -5);
    QCOMPARE(order[0], 0);
    if (random.draws > 1000) ++overThousand;
  }
  // Large sets regularly need more than a thousand draws.
  QVERIFY(overThousand > 0);
}

void TestStudyOrder::randomFollowsFirstDraws() {
  // n = 4: draws 3, 3 (again), 1, 3 (again), 4, 2.
  ListRandom random({0.5, 0.74, 0.0, 0.6, 0.99, 0.25});
  OrderList order{};
  randomorder(4, order, random);
  QCOMPARE(order[1], 3);
  QCOMPARE(order[2], 1);
  QCOMPARE(order[3], 4);
  QCOMPARE(order[4], 2);
  QCOMPARE(random.draws, 6);
  QCOMPARE(random.reseeds, 6);  // re-seeded before every draw

  // With a single record, the first draw places it and nothing more is drawn.
  ListRandom one({0.3});
  OrderList single{};
  randomorder(1, single, one);
  QCOMPARE(single[1], 1);
  QCOMPARE(one.draws, 1);
}

// With n = 5, 0.0 always gives record 1. The first zero places it and the other 1500 zeros are
// repeats. Then 0.3, 0.5, 0.7 and 0.9 give records 2 to 5, for 1505 draws in all, so drawing goes
// on well past a thousand.
void TestStudyOrder::randomPastThousandDraws() {
  // Record 1 first, then 1500 draws that hit it again, then the rest.
  QList<double> values(1501, 0.0);
  values << 0.3 << 0.5 << 0.7 << 0.9;
  ListRandom random(values);
  OrderList order{};
  randomorder(5, order, random);
  QCOMPARE(random.draws, 1505);
  for (int i = 1; i <= 5; ++i) QCOMPARE(order[std::size_t(i)], i);
}

// 0.7 with n = 3 gives int(2.1) + 1 = 3 on every draw. The rows show that the records still
// unplaced, 1 and 2, then follow in ascending order.
void TestStudyOrder::randomWithStuckGenerator() {
  // A generator that always gives the same number still ends with every
  // record placed.
  ListRandom random({0.7});
  OrderList order{};
  randomorder(3, order, random);
  QCOMPARE(order[1], 3);
  QCOMPARE(order[2], 1);
  QCOMPARE(order[3], 2);
}

// With n = 0 one draw is still taken, but no slot is written.
void TestStudyOrder::randomOfNothingLeavesOrder() {
  ListRandom random({0.4});
  OrderList order{};
  order[1] = 7;
  randomorder(0, order, random);
  QCOMPARE(order[1], 7);
  QCOMPARE(random.draws, 1);
}

// Slot 1000 is the last one read; index 1001 and above, or a negative index, gives 0 instead of
// reading past the list.
void TestStudyOrder::orderBeyondList() {
  Module1 m;
  m.StudyOrder[1000] = 5;
  QCOMPARE(orderAt(m, 1000), 5);
  QCOMPARE(orderAt(m, 1001), 0);
  QCOMPARE(orderAt(m, 50000), 0);
  QCOMPARE(orderAt(m, -1), 0);
}

// The seconds are h * 3600 + m * 60 + s, and hourPart is the text before the first colon.
void TestStudyOrder::clock_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("seconds");
  QTest::addColumn<QString>("hourPart");
  QTest::newRow("H:MM:SS") << "9:05:07" << 9 * 3600 + 5 * 60 + 7 << "9";
  QTest::newRow("HH:MM:SS") << "12:34:56" << 12 * 3600 + 34 * 60 + 56 << "12";
  QTest::newRow("midnight") << "0:00:00" << 0 << "0";
  QTest::newRow("last second") << "23:59:59" << 86399 << "23";
}

void TestStudyOrder::clock() {
  QFETCH(QString, text);
  std::array<QString, 3> parts;
  QTEST(clockseconds(text, parts), "seconds");
  QTEST(parts[0], "hourPart");

  // The overload that takes a clock must read its time text the same way.
  FixedClock fixed(text);
  std::array<QString, 3> parts2;
  QTEST(clockseconds(fixed, parts2), "seconds");
}

// parts carries over between calls. "9:5:7" gives 0. After "1:02:03" fills the parts, an empty
// text and one with a suffix leave them as they were, so both give 1 * 3600 + 2 * 60 + 3 = 3723
// again.
void TestStudyOrder::clockKeepsPartsOnOddText() {
  std::array<QString, 3> parts;
  QCOMPARE(clockseconds(QStringLiteral("9:5:7"), parts), 0);  // empty parts count as 0
  QCOMPARE(clockseconds(QStringLiteral("1:02:03"), parts), 3723);
  QCOMPARE(clockseconds(QString(), parts), 3723);
  QCOMPARE(clockseconds(QStringLiteral("1:02:03 PM"), parts), 3723);
}

// A reading earlier than the start counts as the next day: 6 - 86399 + 86400 = 7, and 3723 - 82800
// + 86400 = 7323, which is 2:2:3. The text has no leading zeros.
void TestStudyOrder::elapsed_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("now");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("seconds");
  QTest::newRow("at once") << 32400 << 32400 << "0:0:0" << 0;
  QTest::newRow("3 minutes 7 seconds") << 32400 << 32400 + 187 << "0:3:7" << 187;
  QTest::newRow("1 hour 5 seconds") << 32400 << 32400 + 3605 << "1:0:5" << 3605;
  QTest::newRow("past midnight") << 86399 << 6 << "0:0:7" << 7;
  QTest::newRow("an hour past midnight") << 23 * 3600 << 3600 + 2 * 60 + 3 << "2:2:3" << 2 * 3600 + 123;
}

void TestStudyOrder::elapsed() {
  QFETCH(int, start);
  QFETCH(int, now);
  const ElapsedTime e = elapsedTime(now, start);
  QTEST(elapsedText(e), "text");
  QTEST(e.seconds, "seconds");
  // The three parts must add back to the total, with minutes and seconds kept in the range 0 to
  // 59.
  QCOMPARE(e.hours * 3600 + e.minutes * 60 + e.restSeconds, e.seconds);
  QVERIFY(e.minutes >= 0 && e.minutes < 60 && e.restSeconds >= 0 && e.restSeconds < 60);
}

QTEST_GUILESS_MAIN(TestStudyOrder)
#include "test_studyorder.moc"
