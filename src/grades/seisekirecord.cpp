/*
 * Converts grade records to and from their 80 fixed-width bytes in code page 932, and appends a
 * record as the next row of a GradeTable.
 */
#include "grades/seisekirecord.h"

#include <cstring>

#include "platform/cp932.h"

namespace neka {

QByteArray SeisekiRecord::toBytes() const {
  return cp932::recordBytes<6>({&bango, &simei, &tokuten, &seikaisu, &mondaisu, &jikan}, kWidths);
}

const SeisekiRecord& SeisekiRecord::neverWritten() {
  // Built once, on the first call, and then returned by reference, so every caller gets the same
  // strings.
  static const SeisekiRecord zero = [] {
    SeisekiRecord r;
    const QByteArray bytes(kRecordLength, '\0');
    cp932::readRecord<6>(bytes, {&r.bango, &r.simei, &r.tokuten, &r.seikaisu, &r.mondaisu, &r.jikan}, kWidths);
    return r;
  }();
  return zero;
}

SeisekiRecord SeisekiRecord::fromBytes(const QByteArray& bytes) {
  static const char zeros[kRecordLength] = {};
  // Only an all-zero record of full length is sent to the shared copy; a short read or a single
  // non-zero byte is decoded on its own.
  if (bytes.size() == kRecordLength && memcmp(bytes.constData(), zeros, kRecordLength) == 0) return neverWritten();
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
