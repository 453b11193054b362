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

void appendGrade(GradeTable& table, const SeisekiRecord& rec) {
  table.bango.append(rec.bango);
  table.simei.append(rec.simei);
  table.tokuten.append(rec.tokuten);
  table.seikaisu.append(rec.seikaisu);
  table.mondaisu.append(rec.mondaisu);
  table.jikan.append(rec.jikan);
}

}  // namespace neka
