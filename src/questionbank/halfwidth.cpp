/*
 * Maps full-width number characters to ASCII one code unit at a time, keeping every other
 * character as it is.
 */
#include "questionbank/halfwidth.h"

namespace neka {

QString halfWidthNumber(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (QChar c : s) {
    const char16_t u = c.unicode();
    // Digits map by offset: ３ is U+FF13, three past ０, so it becomes '3'.
    if (u >= u'０' && u <= u'９')
      out += QChar(char16_t(u'0' + (u - u'０')));
    else if (u == u'＋')
      out += QLatin1Char('+');
    else if (u == u'－' || u == u'−')
      out += QLatin1Char('-');
    else if (u == u'．')
      out += QLatin1Char('.');
    else if (u == u'　')
      out += QLatin1Char(' ');
    else
      out += c;
  }
  return out;
}

}  // namespace neka
