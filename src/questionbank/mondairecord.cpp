/*
 * Converts a record to and from its fixed 1250-byte form. Both code page 932 helpers receive the
 * same field order and widths, so the fields line up in both directions.
 */
#include "questionbank/mondairecord.h"

#include "platform/cp932.h"

namespace neka {

QByteArray MondaiRecord::toBytes() const {
  return cp932::recordBytes<6>({&mondaibango, &mondaibun, &kaitou, &betukaitou, &kaisetu, &zukeifile}, kWidths);
}

MondaiRecord MondaiRecord::fromBytes(const QByteArray& bytes) {
  MondaiRecord r;
  cp932::readRecord<6>(bytes, {&r.mondaibango, &r.mondaibun, &r.kaitou, &r.betukaitou, &r.kaisetu, &r.zukeifile},
                       kWidths);
  return r;
}

}  // namespace neka
