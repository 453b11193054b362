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
#include <QFontInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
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
  // The font dialog with a colour box under it, as the font dialog of the
  // common dialog has (flag 0x100 "effects": underline, strikeout, colour).
  QDialog dlg(parentWindow());
  dlg.setWindowTitle(QStringLiteral("フォント"));
  // Opens on the font the screens start with ("ＭＳ 明朝" is shown through its
  // substitute, which the list holds).
  QFont start(QStringLiteral("ＭＳ 明朝"), 14);
  start.setFamily(QFontInfo(start).family());
  auto* fonts = new QFontDialog(start, &dlg);
  fonts->setWindowFlags(Qt::Widget);
  fonts->setOptions(QFontDialog::NoButtons | (useNative() ? QFontDialog::FontDialogOptions() : QFontDialog::DontUseNativeDialog));
  auto* colours = new QComboBox(&dlg);
  colours->setObjectName(QStringLiteral("colour"));
  const std::pair<const char*, quint32> standard[] = {
      {"黒", 0xFF000000}, {"栗色", 0xFF800000}, {"緑", 0xFF008000}, {"オリーブ", 0xFF808000},
      {"紺", 0xFF000080}, {"紫", 0xFF800080}, {"緑青", 0xFF008080}, {"灰色", 0xFF808080},
      {"銀色", 0xFFC0C0C0}, {"赤", 0xFFFF0000}, {"黄緑", 0xFF00FF00}, {"黄", 0xFFFFFF00},
      {"青", 0xFF0000FF}, {"赤紫", 0xFFFF00FF}, {"水色", 0xFF00FFFF}, {"白", 0xFFFFFFFF},
  };
  for (const auto& [name, argb] : standard) {
    QPixmap swatch(16, 16);
    swatch.fill(QColor::fromRgba(argb));
    colours->addItem(QIcon(swatch), QString::fromUtf8(name), QVariant::fromValue(argb));
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  // Enter and Escape inside the font part answer for the whole dialog.
  QObject::connect(fonts, &QDialog::accepted, &dlg, &QDialog::accept);
  QObject::connect(fonts, &QDialog::rejected, &dlg, &QDialog::reject);
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(new QLabel(QStringLiteral("色:"), &dlg));
  colourRow->addWidget(colours, 1);
  auto* layout = new QVBoxLayout(&dlg);
  layout->addWidget(fonts);
  layout->addLayout(colourRow);
  layout->addWidget(buttons);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  const QFont f = fonts->currentFont();
  FontChoice c;
  c.name = f.family();
  c.size = f.pointSizeF();
  c.bold = f.bold();
  c.italic = f.italic();
  c.underline = f.underline();
  c.strikeout = f.strikeOut();
  c.color = colours->currentData().value<quint32>();
  return c;
}

bool QtDialogs::printerSetup(Printer& printer, int) {
  if (auto* qp = dynamic_cast<QtPrinter*>(&printer)) return qp->setupDialog(parentWindow());
  return false;
}

}  // namespace neka
