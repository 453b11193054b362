#pragma once
// Code page 932 (Microsoft's Shift_JIS) conversion and the fixed-width text
// fields that every NEKA file is made of.

#include <QByteArray>
#include <QString>

namespace neka::cp932 {

// Encodes text with Microsoft's table.  A character the code page cannot hold
// is written as "?".
QByteArray encode(const QString& text);

// Decodes bytes with Microsoft's table.  A byte (or byte pair) that has no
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

}  // namespace neka::cp932
