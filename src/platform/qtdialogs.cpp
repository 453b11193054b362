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
#include <QHeaderView>
#include <QTreeView>
#include <QScreen>
#include <QTimer>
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

// Qt's file list starts with narrow columns that cut a picture's size and
// type short ("421... KB", "JP...像"); they get the width of the longest
// texts they show here, and the dialog room for them beside the names.
void showWholeColumns(QFileDialog& dlg) {
  auto* list = dlg.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!list) return;
  const QFontMetrics fm(list->font());
  const int pad = 4 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 16;
  const QLocale& ja = japanese();
  const int widths[] = {
      0,
      fm.horizontalAdvance(ja.formattedDataSize(1023LL * 1024 * 1024 - 1, 2, QLocale::DataSizeTraditionalFormat)),
      std::max({fm.horizontalAdvance(QStringLiteral("Windows ビットマップ画像")),
                fm.horizontalAdvance(QStringLiteral("平文テキストドキュメント")), fm.horizontalAdvance(QStringLiteral("フォルダー"))}),
      fm.horizontalAdvance(ja.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat))};
  for (int c = 1; c <= 3; ++c)
    list->header()->resizeSection(c, std::max(widths[c] + pad, list->header()->sectionSize(c)));
  // Once on view (the dialog sets its own size when it is shown), the dialog
  // grows so that every column fits beside the names, within the screen.
  QTimer::singleShot(0, &dlg, [&dlg, list] {
    int need = 0;
    for (int c = 0; c <= 3; ++c) need += list->header()->sectionSize(c);
    const int missing = need + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 - list->viewport()->width();
    if (missing <= 0) return;
    const QRect avail = dlg.screen() ? dlg.screen()->availableGeometry() : QRect();
    const int width = avail.isValid() ? std::min(dlg.width() + missing, avail.width()) : dlg.width() + missing;
    dlg.resize(width, dlg.height());
    if (avail.isValid() && dlg.frameGeometry().right() > avail.right())
      dlg.move(std::max(avail.left(), avail.right() - dlg.frameGeometry().width()), dlg.y());
  });
}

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
  showWholeColumns(dlg);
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
