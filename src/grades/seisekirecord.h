#pragma once
// The grade record: six fixed-width code page 932 fields, 80 bytes in the
// grade file "seiseki".  Record k of the file is the grade of student number k.

#include <QByteArray>
#include <QString>
#include <array>

#include "questionbank/module1.h"

namespace neka {

struct SeisekiRecord {
  static constexpr int kRecordLength = 80;
  // Field widths in bytes (in memory: that many characters after a read).
  static constexpr int kBango = 10, kSimei = 30, kTokuten = 10, kSeikaisu = 10, kMondaisu = 10, kJikan = 10;
  static constexpr std::array<int, 6> kWidths{kBango, kSimei, kTokuten, kSeikaisu, kMondaisu, kJikan};

  QString bango;     // student number, as typed
  QString simei;     // student name, as typed
  QString tokuten;   // score 0..100
  QString seikaisu;  // correct answers
  QString mondaisu;  // questions answered
  QString jikan;     // elapsed seconds

  // The 80 bytes of the record: each field cut or filled with spaces to its
  // width in characters, encoded, and cut to its width in bytes.
  QByteArray toBytes() const;
  // Reads 80 bytes: each field decoded and filled with spaces to its width.
  // Never-written records (zero bytes) read back as fields of character 0;
  // they all share the texts of neverWritten(), so a file of many of them
  // costs no memory per record.
  static SeisekiRecord fromBytes(const QByteArray& bytes);
  static const SeisekiRecord& neverWritten();
};

// Adds a record as the next entry of the grade table.
void appendGrade(GradeTable& table, const SeisekiRecord& rec);

}  // namespace neka
