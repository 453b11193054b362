/*
 * Turns label captions into accessible names and gives them to controls.
 */
#include "screens/accessible.h"

#include <QLabel>
#include <QRegularExpression>

namespace neka {

QString accessibleText(const QString& caption) {
  QString s = caption;
  // Removes each '&' not followed by another, so "&F" loses its marker and "&&" becomes "&".
  s.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  s.remove(QRegularExpression(QStringLiteral("[\\s\\x{3000}]")));
  // A pair is stripped only when the whole blank-free text starts and ends with a bracket.
  static const QRegularExpression brackets(QStringLiteral("^[\\[［【「](.*)[\\]］】」]$"));
  const QRegularExpressionMatch m = brackets.match(s);
  if (m.hasMatch()) s = m.captured(1);
  return s;
}

void nameFromLabel(QLabel* label, QWidget* control) {
  label->setBuddy(control);
  control->setAccessibleName(accessibleText(label->text()));
}

void nameControl(QWidget* control, const QString& name) { control->setAccessibleName(name); }

}  // namespace neka
