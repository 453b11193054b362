#include "questionbank/mondairecord.h"

#include "platform/cp932.h"

namespace neka {

QByteArray MondaiRecord::toBytes() const {
  QByteArray out;
  out.reserve(kRecordLength);
  out += cp932::fieldBytes(mondaibango, kBango);
  out += cp932::fieldBytes(mondaibun, kBun);
  out += cp932::fieldBytes(kaitou, kKaitou);
  out += cp932::fieldBytes(betukaitou, kBetukaitou);
  out += cp932::fieldBytes(kaisetu, kKaisetu);
  out += cp932::fieldBytes(zukeifile, kZukei);
  return out;
}

MondaiRecord MondaiRecord::fromBytes(const QByteArray& bytes) {
  MondaiRecord r;
  if (bytes.size() < kRecordLength) return r;
  const char* p = bytes.constData();
  r.mondaibango = cp932::fieldText(p, kBango);
  p += kBango;
  r.mondaibun = cp932::fieldText(p, kBun);
  p += kBun;
  r.kaitou = cp932::fieldText(p, kKaitou);
  p += kKaitou;
  r.betukaitou = cp932::fieldText(p, kBetukaitou);
  p += kBetukaitou;
  r.kaisetu = cp932::fieldText(p, kKaisetu);
  p += kKaisetu;
  r.zukeifile = cp932::fieldText(p, kZukei);
  return r;
}

}  // namespace neka
