#include "platform/printer.h"

#include <QStringList>

namespace neka {

QStringList RecordingPrinter::lastTexts() const {
  QStringList out;
  if (documents.isEmpty()) return out;
  for (const Line& l : documents.last()) out << l.text;
  return out;
}

}  // namespace neka
