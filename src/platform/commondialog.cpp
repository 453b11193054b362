/*
 * Turns each backend dialog's answer into the control's behaviour: a choice is stored in the
 * properties, while Cancel leaves them alone and returns false only when cancelError is set.
 */
#include "platform/commondialog.h"

#include <QDir>
#include <QFileInfo>

namespace neka {

bool CommonDialog::showFile(FileDialogKind kind) {
  const std::optional<QString> chosen = backend_->fileDialog({kind, filter, flags, fileName});
  if (!chosen) return !cancelError;
  fileName = QDir::toNativeSeparators(*chosen);
  // Later file dialogs open in this folder, because the Qt backend starts in the current path.
  QDir::setCurrent(QFileInfo(*chosen).absolutePath());
  return true;
}

bool CommonDialog::showFont() {
  const std::optional<FontChoice> chosen = backend_->fontDialog(flags);
  if (!chosen) return !cancelError;
  font = *chosen;
  return true;
}

bool CommonDialog::showPrinter(Printer& printer) {
  const bool ok = backend_->printerSetup(printer, flags);
  return ok || !cancelError;
}

}  // namespace neka
