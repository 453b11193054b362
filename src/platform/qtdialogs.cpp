#include "platform/qtdialogs.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "platform/printer.h"
#include "platform/qtfontdialog.h"
#include "platform/qtprinter.h"

namespace neka {
namespace {

QWidget* parentWindow() { return QApplication::activeWindow(); }

const QLocale& japanese() {
  static const QLocale ja(QLocale::Japanese, QLocale::Japan);
  return ja;
}

// The file list of Qt's file dialog takes its sizes and dates from the
// system's locale (the environment's, often "C"); this shows them as a
// Japanese desktop does: "300 バイト", "4.88 KB", "2026/12/13 9:05".
class JapaneseFileList final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files && role == Qt::DisplayRole && (index.column() == 1 || index.column() == 3)) {
      const QModelIndex source = mapToSource(index);
      if (index.column() == 3) return japanese().toString(files->lastModified(source), QLocale::ShortFormat);
      if (!files->isDir(source))
        return japanese().formattedDataSize(files->size(source), 2, QLocale::DataSizeTraditionalFormat);
    }
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

QtDialogs::QtDialogs() { QLocale::setDefault(japanese()); }

bool QtDialogs::messageBox(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, parentWindow());
  return box.exec() == QMessageBox::Ok;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& initial) {
  QInputDialog dlg(parentWindow());
  dlg.setWindowTitle(title);
  dlg.setLabelText(prompt);
  dlg.setTextValue(initial);
  // Wide enough for the whole title: a long one says what to type (the
  // last record number "データが入っている最後の番号").
  // The dialog sizes itself from its layout, so the entry field is widened.
  if (auto* entry = dlg.findChild<QLineEdit*>())
    entry->setMinimumWidth(std::min(dlg.fontMetrics().horizontalAdvance(title) + 120, 1000));
  return dlg.exec() == QDialog::Accepted ? dlg.textValue() : QString();
}

std::optional<QString> QtDialogs::fileDialog(const FileDialogRequest& request) {
  QFileDialog dlg(parentWindow());
  // Qt's own dialog on every desktop: it speaks Japanese through Qt's
  // translation and, with the list below, shows sizes and dates the Japanese
  // way whatever the desktop's language (a native dialog follows the
  // desktop's, and hangs a headless run).
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setLocale(japanese());
  dlg.setProxyModel(new JapaneseFileList(&dlg));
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
  // Opens on the font the screens start with ("ＭＳ 明朝" is shown through its
  // substitute, which the list holds).
  QFont start(QStringLiteral("ＭＳ 明朝"), 14);
  QtFontDialog dlg(start, parentWindow());
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return dlg.choice();
}

bool QtDialogs::printerSetup(Printer& printer, int) {
  if (auto* qp = dynamic_cast<QtPrinter*>(&printer)) return qp->setupDialog(parentWindow());
  return false;
}

}  // namespace neka
