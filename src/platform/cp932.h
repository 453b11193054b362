#pragma once
// Code page 932 (Microsoft's Shift_JIS) conversion and the fixed-width text
// fields that every NEKA file is made of.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>

namespace neka::cp932 {

// Encodes text with Microsoft's table, single bytes 80, A0, FD, FE and FF
// included (from U+0080 and U+F8F0 to U+F8F3).  A visible character the code
// page cannot hold is written as "?".  An invisible one, that is a Unicode
// default-ignorable character (soft hyphen, zero-width space and joiners,
// direction marks, byte order mark, variation selectors, ...), is left out:
// text pasted into a box keeps on paper and in the file what the teacher saw
// on screen, where a "?" would appear in the middle of a word or an answer.
QByteArray encode(const QString& text);

// Decodes bytes with Microsoft's table: the single bytes 80, A0, FD, FE and
// FF become U+0080 and U+F8F0 to U+F8F3.  A byte (or byte pair) that has no
// character becomes one U+FFFD; the bytes after it are decoded as usual.
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);

// True when b opens a double-byte character.
inline bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Makes the bytes of a field of `width` bytes: the text is cut or filled with
// spaces to `width` characters, encoded, and cut to `width` bytes.  A cut that
// would leave the first byte of a double-byte character at the end writes a
// space there instead.
QByteArray fieldBytes(const QString& text, int width);

// Reads a field: decodes the bytes and fills the result with spaces to
// `width` characters.  Nothing is trimmed.
QString fieldText(const char* data, int width);
QString fieldText(const QByteArray& bytes, int width);

// A record made of fixed-width fields laid end to end: the fields' bytes in
// order, each made by fieldBytes.
template <std::size_t N>
QByteArray recordBytes(const std::array<const QString*, N>& fields, const std::array<int, N>& widths) {
  QByteArray out;
  int total = 0;
  for (int w : widths) total += w;
  out.reserve(total);
  for (std::size_t i = 0; i < N; ++i) out += fieldBytes(*fields[i], widths[i]);
  return out;
}

// Reads such a record into the fields, each by fieldText.  Returns false,
// leaving the fields alone, when there are fewer bytes than the record holds.
template <std::size_t N>
bool readRecord(const QByteArray& bytes, const std::array<QString*, N>& fields, const std::array<int, N>& widths) {
  int total = 0;
  for (int w : widths) total += w;
  if (bytes.size() < total) return false;
  const char* p = bytes.constData();
  for (std::size_t i = 0; i < N; ++i) {
    *fields[i] = fieldText(p, widths[i]);
    p += widths[i];
  }
  return true;
}

}  // namespace neka::cp932
