#include "grades/seisekirecord.h"

#include "platform/cp932.h"

namespace neka {

QByteArray SeisekiRecord::toBytes() const {
  QByteArray out;
  out.reserve(kRecordLength);
  out += cp932::fieldBytes(bango, kBango);
  out += cp932::fieldBytes(simei, kSimei);
  out += cp932::fieldBytes(tokuten, kTokuten);
  out += cp932::fieldBytes(seikaisu, kSeikaisu);
  out += cp932::fieldBytes(mondaisu, kMondaisu);
  out += cp932::fieldBytes(jikan, kJikan);
  return out;
}

SeisekiRecord SeisekiRecord::fromBytes(const QByteArray& bytes) {
  SeisekiRecord r;
  if (bytes.size() < kRecordLength) return r;
  const char* p = bytes.constData();
  r.bango = cp932::fieldText(p, kBango);
  p += kBango;
  r.simei = cp932::fieldText(p, kSimei);
  p += kSimei;
  r.tokuten = cp932::fieldText(p, kTokuten);
  p += kTokuten;
  r.seikaisu = cp932::fieldText(p, kSeikaisu);
  p += kSeikaisu;
  r.mondaisu = cp932::fieldText(p, kMondaisu);
  p += kMondaisu;
  r.jikan = cp932::fieldText(p, kJikan);
  return r;
}

}  // namespace neka
