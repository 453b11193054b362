#include "platform/cp932.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <memory>
#include <utility>
#include <stdexcept>

namespace neka::cp932 {
namespace {

struct ConverterDeleter {
  void operator()(UConverter* c) const { ucnv_close(c); }
};

// ICU's windows-31j is Microsoft's table for every character but three
// control bytes, which it rotates (1A->U+001C, 1C->U+007F, 7F->U+001A).
// Windows maps them to themselves, and so do we.
inline char16_t fromIcu(char16_t c) {
  switch (c) {
    case 0x001C: return 0x001A;
    case 0x007F: return 0x001C;
    case 0x001A: return 0x007F;
    default: return c;
  }
}
inline char16_t toIcu(char16_t c) {
  switch (c) {
    case 0x001A: return 0x001C;
    case 0x001C: return 0x007F;
    case 0x007F: return 0x001A;
    default: return c;
  }
}

// Five single bytes that Microsoft's table maps to U+0080 and to private-use
// characters, and ICU's windows-31j leaves out: 80, A0, FD, FE, FF.
constexpr std::pair<unsigned char, char16_t> kSingleBytes[] = {
    {0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3}};

// Decoding: one of the five bytes becomes its character; any other byte or
// pair without a character becomes one U+FFFD, and decoding goes on.
void toUnicodeMisses(const void*, UConverterToUnicodeArgs* args, const char* codeUnits, int32_t length,
                     UConverterCallbackReason reason, UErrorCode* err) {
  if (reason > UCNV_IRREGULAR) return;  // reset, close, clone
  char16_t out = 0xFFFD;
  if (length == 1)
    for (const auto& [byte, ch] : kSingleBytes)
      if (static_cast<unsigned char>(codeUnits[0]) == byte) out = ch;
  *err = U_ZERO_ERROR;
  ucnv_cbToUWriteUChars(args, reinterpret_cast<const UChar*>(&out), 1, 0, err);
}

// Encoding: the five characters go back to their bytes; an invisible
// default-ignorable character (soft hyphen, zero-width space, byte order mark,
// variation selector, ...) is left out; any other character is written "?".
void fromUnicodeMisses(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32 codePoint,
                       UConverterCallbackReason reason, UErrorCode* err) {
  if (reason > UCNV_IRREGULAR) return;
  *err = U_ZERO_ERROR;
  for (const auto& [byte, ch] : kSingleBytes) {
    if (codePoint == ch) {
      const char b = static_cast<char>(byte);
      ucnv_cbFromUWriteBytes(args, &b, 1, 0, err);
      return;
    }
  }
  if (reason == UCNV_UNASSIGNED && u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return;
  ucnv_cbFromUWriteBytes(args, "?", 1, 0, err);
}

UConverter* converter() {
  // One converter per thread: opening one costs more than most conversions.
  thread_local std::unique_ptr<UConverter, ConverterDeleter> conv = [] {
    UErrorCode err = U_ZERO_ERROR;
    UConverter* c = ucnv_open("windows-31j", &err);
    if (U_FAILURE(err) || !c) throw std::runtime_error("code page 932 converter is not available");
    ucnv_setToUCallBack(c, toUnicodeMisses, nullptr, nullptr, nullptr, &err);
    ucnv_setFromUCallBack(c, fromUnicodeMisses, nullptr, nullptr, nullptr, &err);
    if (U_FAILURE(err)) throw std::runtime_error("code page 932 converter cannot be set up");
    return std::unique_ptr<UConverter, ConverterDeleter>(c);
  }();
  return conv.get();
}

bool isPlainAscii(const char* data, qsizetype size) {
  for (qsizetype i = 0; i < size; ++i) {
    const auto b = static_cast<unsigned char>(data[i]);
    if (b >= 0x80 || b == 0x1A || b == 0x1C || b == 0x7F) return false;
  }
  return true;
}

}  // namespace

QByteArray encode(const QString& text) {
  if (text.isEmpty()) return {};
  QString src(text);
  for (QChar& ch : src) ch = QChar(toIcu(ch.unicode()));
  UConverter* c = converter();
  ucnv_resetFromUnicode(c);
  QByteArray out(src.size() * 2 + 8, Qt::Uninitialized);
  const UChar* s = reinterpret_cast<const UChar*>(src.constData());
  const UChar* sLimit = s + src.size();
  char* t = out.data();
  UErrorCode err = U_ZERO_ERROR;
  ucnv_fromUnicode(c, &t, out.data() + out.size(), &s, sLimit, nullptr, true, &err);
  out.truncate(t - out.data());
  return out;
}

QString decode(const char* data, qsizetype size) {
  if (size <= 0) return {};
  if (isPlainAscii(data, size)) return QString::fromLatin1(data, size);
  UConverter* c = converter();
  ucnv_resetToUnicode(c);
  QString out(size, Qt::Uninitialized);
  UChar* const base = reinterpret_cast<UChar*>(out.data());
  UChar* t = base;
  const char* s = data;
  UErrorCode err = U_ZERO_ERROR;
  // Every byte gives at most one UTF-16 unit, so the output always fits.
  ucnv_toUnicode(c, &t, base + out.size(), &s, data + size, nullptr, true, &err);
  out.truncate(t - base);
  for (QChar& ch : out) ch = QChar(fromIcu(ch.unicode()));
  return out;
}

QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }

QByteArray fieldBytes(const QString& text, int width) {
  QString chars = text.left(width);
  if (chars.size() < width) chars.append(QString(width - chars.size(), QLatin1Char(' ')));
  QByteArray bytes = encode(chars);
  if (bytes.size() < width) bytes.append(QByteArray(width - bytes.size(), ' '));
  if (bytes.size() > width) {
    bytes.truncate(width);
    // Walk the characters: a lead byte in the last place lost its partner.
    int i = 0;
    while (i < width) {
      if (isLeadByte(static_cast<unsigned char>(bytes[i]))) {
        if (i == width - 1) {
          bytes[i] = ' ';
          break;
        }
        i += 2;
      } else {
        ++i;
      }
    }
  }
  return bytes;
}

QString fieldText(const char* data, int width) {
  QString s = decode(data, width);
  // Never longer than the bytes, so the fill fits in what decode allocated.
  if (s.size() < width) s.resize(width, QLatin1Char(' '));
  return s;
}

QString fieldText(const QByteArray& bytes, int width) {
  QByteArray b = bytes.left(width);
  if (b.size() < width) return fieldText(QByteArray(b).append(QByteArray(width - b.size(), ' ')).constData(), width);
  return fieldText(b.constData(), width);
}

}  // namespace neka::cp932
