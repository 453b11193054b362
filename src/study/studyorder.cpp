#include "study/studyorder.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/random.h"

namespace neka {

int alldrawn(int n, const std::vector<int>& used) {
  for (int i = 1; i <= n; ++i)
    if (i >= int(used.size()) || used[std::size_t(i)] == 0) return 0;
  return 1;
}

void randomorder(int n, OrderList& order, Random& random) {
  if (n > Module1::kOrderLast) n = Module1::kOrderLast;
  const std::size_t size = std::size_t(std::max(n, 1)) + 1;
  std::vector<int> pool(size, 0), used(size, 0);
  for (int i = 1; i <= n; ++i) pool[std::size_t(i)] = i;

  // draws[k] is the record taken by draw k, or 0 when draw k hit a record
  // already taken; index 0 stays empty.  The list grows with the draws: a
  // large set needs more than a thousand of them now and then.
  std::vector<int> draws(1, 0);
  // A generator that stops covering its range would keep the loop going
  // for ever; after this many draws the records not yet drawn follow in
  // their own order.  A uniform generator never gets near it.
  const long long drawLimit = 1000000;
  int done = 0;
  while (done == 0) {
    random.reseedFromTimer();
    const double r = random.next();
    int x = int(std::floor(n * r)) + 1;
    if (x < 1) x = 1;
    if (n >= 1 && x > n) x = n;
    if (used[std::size_t(x)] == 0) {
      draws.push_back(pool[std::size_t(x)]);
      used[std::size_t(x)] = 1;
    } else {
      draws.push_back(0);
    }
    done = alldrawn(n, used);
    if (done == 0 && static_cast<long long>(draws.size()) > drawLimit) {
      for (int i = 1; i <= n; ++i)
        if (used[std::size_t(i)] == 0) {
          draws.push_back(i);
          used[std::size_t(i)] = 1;
        }
      done = 1;
    }
  }
  int j = 1;
  for (std::size_t i = 1; i < draws.size(); ++i) {
    if (draws[i] != 0) {
      order[std::size_t(j)] = draws[i];
      ++j;
    }
  }
}

void seqorder(int n, OrderList& order) {
  if (n > Module1::kOrderLast) n = Module1::kOrderLast;
  for (int i = 1; i <= n; ++i) order[std::size_t(i)] = i;
}

int orderAt(const Module1& m, int pos) {
  if (pos < 0 || pos > Module1::kOrderLast) return 0;
  return m.StudyOrder[std::size_t(pos)];
}

namespace {

QString clockPart(const QString& text, int position) {
  QString part = text.mid(position - 1, 2);
  if (part.endsWith(QLatin1Char(':'))) part.chop(1);
  return part;
}

int partValue(const QString& part) {
  bool ok = false;
  const int v = part.trimmed().toInt(&ok);
  return ok ? v : 0;
}

}  // namespace

int clockseconds(const QString& t, std::array<QString, 3>& parts) {
  if (t.size() == 8) {
    parts = {clockPart(t, 1), clockPart(t, 4), clockPart(t, 7)};
  } else if (t.size() == 7) {
    parts = {clockPart(t, 1), clockPart(t, 3), clockPart(t, 6)};
  }
  return partValue(parts[0]) * 3600 + partValue(parts[1]) * 60 + partValue(parts[2]);
}

int clockseconds(Clock& clock, std::array<QString, 3>& parts) { return clockseconds(clock.timeOfDay(), parts); }

ElapsedTime elapsedTime(int nowSeconds, int startSeconds) {
  ElapsedTime e;
  e.seconds = nowSeconds - startSeconds;
  // The time of day starts again at midnight; a drill does not last a day.
  if (e.seconds < 0) e.seconds += 86400;
  e.hours = e.seconds / 3600;
  e.minutes = (e.seconds % 3600) / 60;
  e.restSeconds = e.seconds - e.minutes * 60 - e.hours * 3600;
  return e;
}

QString elapsedText(const ElapsedTime& e) {
  return QStringLiteral("%1:%2:%3").arg(e.hours).arg(e.minutes).arg(e.restSeconds);
}

}  // namespace neka
