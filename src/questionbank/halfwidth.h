#pragma once
// Numbers typed with the Japanese input switched on.

#include <QString>

namespace neka {

// `s` with the full-width forms of the characters a number is typed with
// replaced by their half-width ones: digits ０-９, sign ＋ and － (and the
// minus sign −), point ．, and the full-width blank.  Everything else is
// kept as it is.
QString halfWidthNumber(const QString& s);

}  // namespace neka
