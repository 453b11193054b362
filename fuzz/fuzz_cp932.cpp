// Code page 932 both ways: bytes decoded, text encoded, and fixed-width
// fields of every width made and read back.

#include "fuzz_common.h"
#include "platform/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace neka;
  const QByteArray input = fuzz::bytes(data, size);

  // Bytes to text and back: the text encodes without running past what a
  // character can take (at most two bytes each).
  const QString text = cp932::decode(input);
  fuzz::require(text.size() <= input.size());
  const QByteArray again = cp932::encode(text);
  fuzz::require(again.size() <= 2 * text.size());

  // The same bytes as UTF-16 text (any code units, lone surrogates too).
  const QString units(reinterpret_cast<const QChar*>(input.constData()), input.size() / 2);
  const QByteArray encoded = cp932::encode(units);
  cp932::decode(encoded);

  // A field is always exactly its width, and reads back to that many characters.
  const int width = size ? 1 + data[0] % 64 : 10;
  const QByteArray field = cp932::fieldBytes(units, width);
  fuzz::require(field.size() == width);
  fuzz::require(cp932::fieldText(field, width).size() == width);
  if (input.size() >= width) cp932::fieldText(input.constData(), width);
  return 0;
}
