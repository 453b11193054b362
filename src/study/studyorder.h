#pragma once
// The order in which a drill asks its questions, and the start/now readings
// of the clock.

#include <QString>
#include <array>
#include <vector>

#include "questionbank/module1.h"

namespace neka {

class Clock;
class Random;

using OrderList = std::array<int, Module1::kOrderLast + 1>;

// 1 when used[i] is not 0 for every i in 1..n (stopping at the first 0),
// else 0.  For n below 1 it is 1.
int alldrawn(int n, const std::vector<int>& used);

// Fills positions 1..n of `order` with a random permutation of 1..n: each
// draw takes a uniform record number, re-seeding the generator from the timer
// first; records come in the order of their first draw.  Drawing goes on
// until every record is placed, however many draws that takes.  For n below
// 1 the order is left as it was.
void randomorder(int n, OrderList& order, Random& random);

// Fills positions 1..n of `order` with 1..n.
void seqorder(int n, OrderList& order);

// The order entry at a position; positions outside the list read as an
// empty entry (0).
int orderAt(const Module1& m, int pos);

// Time of day in whole seconds from the clock text "H:MM:SS" or "HH:MM:SS".
// `parts` keeps the hour, minute and second parts of the last reading; a
// text of any other length leaves them as they were (empty parts count as 0).
int clockseconds(const QString& timeOfDay, std::array<QString, 3>& parts);
int clockseconds(Clock& clock, std::array<QString, 3>& parts);

// Elapsed time of a drill, split for the H:M:S display.
struct ElapsedTime {
  int seconds = 0;
  int hours = 0;
  int minutes = 0;
  int restSeconds = 0;
};
// From the start and now readings; a now reading below the start means the
// clock went past midnight, so a day is added.
ElapsedTime elapsedTime(int nowSeconds, int startSeconds);
// "H:M:S", each a plain number without leading zeros.
QString elapsedText(const ElapsedTime& e);

}  // namespace neka
