/*
 * Formats the current or a set time as hour without a leading zero, then minutes and seconds.
 */
#include "platform/clock.h"

#include <QTime>

namespace neka {

QString SystemClock::timeOfDay() { return QTime::currentTime().toString(QStringLiteral("H:mm:ss")); }

void FixedClock::set(int h, int m, int s) { text = QTime(h, m, s).toString(QStringLiteral("H:mm:ss")); }

}  // namespace neka
