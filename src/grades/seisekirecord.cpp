#include "grades/seisekirecord.h"

#include "platform/cp932.h"

namespace neka {

QByteArray SeisekiRecord::toBytes() const {
  return cp932::recordBytes<6>({&bango, &simei, &tokuten, &seikaisu, &mondaisu, &jikan}, kWidths);
}

SeisekiRecord SeisekiRecord::fromBytes(const QByteArray& bytes) {
  SeisekiRecord r;
  cp932::readRecord<6>(bytes, {&r.bango, &r.simei, &r.tokuten, &r.seikaisu, &r.mondaisu, &r.jikan}, kWidths);
  return r;
}

}  // namespace neka
