#pragma once
// The in-memory question table: six parallel text arrays, entries 0 to 200.
// Entry i is question i; entry 0 is never used.  Any index above 200 is an
// error of the operation that uses it (TableIndexError).

#include <QString>
#include <array>

#include "questionbank/mondairecord.h"

namespace neka {

struct TableIndexError {
  int index;
};

struct QuestionTable {
  static constexpr int kLast = 200;
  std::array<QString, kLast + 1> mondaibango, mondaibun, kaitou, betukaitou, kaisetu, zukeifile;

  static void check(int i) {
    if (i < 0 || i > kLast) throw TableIndexError{i};
  }
  void store(int i, const MondaiRecord& r);
  MondaiRecord record(int i) const;
};

}  // namespace neka
