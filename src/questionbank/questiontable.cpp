/*
 * Copies a record's six fields into or out of entry i of the parallel arrays, checking the index
 * before any array is touched.
 */
#include "questionbank/questiontable.h"

namespace neka {

void QuestionTable::store(int i, const MondaiRecord& r) {
  check(i);
  mondaibango[i] = r.mondaibango;
  mondaibun[i] = r.mondaibun;
  kaitou[i] = r.kaitou;
  betukaitou[i] = r.betukaitou;
  kaisetu[i] = r.kaisetu;
  zukeifile[i] = r.zukeifile;
}

MondaiRecord QuestionTable::record(int i) const {
  check(i);
  return {mondaibango[i], mondaibun[i], kaitou[i], betukaitou[i], kaisetu[i], zukeifile[i]};
}

}  // namespace neka
