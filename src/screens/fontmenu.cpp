/*
 * Runs the shared font dialog and copies its choice either into a widget's font and text colour or
 * into the printer's font record. Both public functions go through showFont, which resets
 * cancelError and the flags before every showing. This replaces whatever an earlier use of the
 * same dialog object left set.
 */
#include "screens/fontmenu.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

#include "platform/commondialog.h"
#include "platform/printer.h"

namespace neka {
namespace {

bool showFont(CommonDialog& dialog) {
  dialog.cancelError = true;
  dialog.flags = dialogflags::Font;
  return dialog.showFont();
}

}  // namespace

bool chooseFieldFont(CommonDialog& dialog, QWidget* field) {
  if (!showFont(dialog)) return false;
  const FontChoice& c = dialog.font;
  // Starts from the field's current font, so font attributes the dialog does not choose are kept.
  QFont f = field->font();
  f.setFamily(c.name);
  // A size of zero or less leaves the current point size in place.
  if (c.size > 0) f.setPointSizeF(c.size);
  f.setBold(c.bold);
  f.setItalic(c.italic);
  f.setUnderline(c.underline);
  f.setStrikeOut(c.strikeout);
  field->setFont(f);
  QPalette p = field->palette();
  p.setColor(QPalette::Text, QColor::fromRgba(c.color));
  field->setPalette(p);
  return true;
}

bool choosePrinterFont(CommonDialog& dialog, Printer& printer) {
  if (!showFont(dialog)) return false;
  const FontChoice& c = dialog.font;
  PrinterFont& f = printer.font();
  f.name = c.name;
  if (c.size > 0) f.size = c.size;
  f.bold = c.bold;
  f.italic = c.italic;
  f.underline = c.underline;
  f.strikeout = c.strikeout;
  return true;
}

}  // namespace neka
