#include "platform/qtdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/printer.h"
#include "platform/qtprinter.h"

namespace neka {
namespace {

QWidget* parentWindow() { return QApplication::activeWindow(); }

// Native GTK dialogs hang a headless run; Qt's own dialog works everywhere.
bool useNative() {
  const QString p = QGuiApplication::platformName();
  return p != QStringLiteral("offscreen") && p != QStringLiteral("minimal");
}

}  // namespace

bool QtDialogs::messageBox(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, parentWindow());
  return box.exec() == QMessageBox::Ok;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& initial) {
  bool ok = false;
  const QString s = QInputDialog::getText(parentWindow(), title, prompt, QLineEdit::Normal, initial, &ok);
  return ok ? s : QString();
}

std::optional<QString> QtDialogs::fileDialog(const FileDialogRequest& request) {
  QFileDialog dlg(parentWindow());
  if (!useNative()) dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setAcceptMode(request.kind == FileDialogKind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  if (request.kind == FileDialogKind::Open)
    dlg.setFileMode((request.flags & 0x1000) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  else
    dlg.setFileMode(QFileDialog::AnyFile);
  if (!(request.flags & 0x2) && request.kind == FileDialogKind::Save) dlg.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = qtNameFilters(request.filter);
  if (!filters.isEmpty()) dlg.setNameFilters(filters);
  dlg.setDirectory(QDir::currentPath());
  if (!request.fileName.isEmpty()) dlg.selectFile(request.fileName);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(dlg.selectedFiles().constFirst());
}

std::optional<FontChoice> QtDialogs::fontDialog(int) {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, QFont(QStringLiteral("ＭＳ 明朝"), 14), parentWindow());
  if (!ok) return std::nullopt;
  FontChoice c;
  c.name = f.family();
  c.size = f.pointSizeF();
  c.bold = f.bold();
  c.italic = f.italic();
  c.underline = f.underline();
  c.strikeout = f.strikeOut();
  return c;
}

bool QtDialogs::printerSetup(Printer& printer, int) {
  if (auto* qp = dynamic_cast<QtPrinter*>(&printer)) return qp->setupDialog(parentWindow());
  return false;
}

}  // namespace neka
