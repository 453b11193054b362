#pragma once
// The フォント menus of the modification and study screens: the form's font
// dialog object chooses a font for one text field, or for the printer.

class QWidget;

namespace neka {

class CommonDialog;
class Printer;

// Shows the font dialog (Cancel ends the command) and gives the field the
// chosen name, size, bold, italic, underline, strikeout and colour.  False
// on Cancel: the field stays exactly as it was.
bool chooseFieldFont(CommonDialog& dialog, QWidget* field);
// The same for the printer's font; the colour is not used.
bool choosePrinterFont(CommonDialog& dialog, Printer& printer);

}  // namespace neka
