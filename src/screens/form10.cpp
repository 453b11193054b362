#include "screens/form10.h"

#include <QAction>
#include <QPointer>

#include "printing/questionsheets.h"
#include "screens/filechooserpanel.h"

namespace neka {

Form10::Form10(Screens& screens)
    : FileChooserForm(screens, QStringLiteral("Form10"), QStringLiteral("印刷"), 6600, 4200) {
  placePanel(120, 180);
  CommonDialog1 = std::make_unique<CommonDialog>(*sv().dialogs);

  printset = addMenuAction("printset", QStringLiteral("プリンタ設定"));
  moninsatu = addMenuAction("moninsatu", QStringLiteral("問題印刷"));
  fileprint = addMenuAction("fileprint", QStringLiteral("問題解答印刷"));
  connect(printset, &QAction::triggered, this, &Form10::printset_Click);
  connect(moninsatu, &QAction::triggered, this, &Form10::moninsatu_Click);
  connect(fileprint, &QAction::triggered, this, &Form10::fileprint_Click);
}

Form10::~Form10() = default;

void Form10::say(const SheetResult& r) { sv().dialogs->messageBox(r.message, r.title); }

void Form10::printset_Click() {
  Printer& printer = *sv().printer;
  printer.setFontName(QStringLiteral("ＭＳ 明朝"));
  printer.setFontSize(10);
  CommonDialog1->cancelError = false;
  CommonDialog1->flags = dialogflags::PrintSetup;
  CommonDialog1->showPrinter(printer);
}

void Form10::moninsatu_Click() {
  // The screen closes once the file is read, before the sheet prints; a
  // printout that fails brings it back with the message, so the teacher can
  // set up the printer and try again.
  bool closed = false;
  const SheetResult r = mondaiprint(m(), *sv().printer, panel->targetfilepath(), [&] {
    hide();
    closed = true;
  });
  if (r.ok()) {
    deleteLater();
    return;
  }
  if (closed) showCentred();
  say(r);
}

void Form10::fileprint_Click() {
  const SheetResult r = kaitouprint(m(), *sv().printer, panel->targetfilepath());
  if (!r.ok()) say(r);
}

}  // namespace neka
