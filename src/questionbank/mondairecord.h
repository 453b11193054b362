#pragma once
// The question record: six fixed-width code page 932 fields, 1250 bytes.

#include <QByteArray>
#include <QString>
#include <array>

namespace neka {

struct MondaiRecord {
  static constexpr int kRecordLength = 1250;
  // Field widths in bytes (in memory: at most that many characters).
  static constexpr int kBango = 10, kBun = 800, kKaitou = 50, kBetukaitou = 50, kKaisetu = 300, kZukei = 40;
  static constexpr std::array<int, 6> kWidths{kBango, kBun, kKaitou, kBetukaitou, kKaisetu, kZukei};

  QString mondaibango;  // question number (a label, not an address)
  QString mondaibun;    // question text, may hold CR LF
  QString kaitou;       // answer
  QString betukaitou;   // alternative answer
  QString kaisetu;      // explanation, may hold CR LF
  QString zukeifile;    // figure file name

  // The 1250 bytes of the record in the file.
  QByteArray toBytes() const;
  // Reads 1250 bytes: each field decoded and filled with spaces to its width.
  static MondaiRecord fromBytes(const QByteArray& bytes);
  // The record a read past the end gives: six empty fields.
  static MondaiRecord empty() { return {}; }
};

}  // namespace neka
