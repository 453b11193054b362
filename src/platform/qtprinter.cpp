#include "platform/qtprinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace neka {
namespace {

QFont toQFont(const PrinterFont& f, QPaintDevice* device) {
  QFont q(f.name);
  q.setPointSizeF(f.size > 0 ? f.size : 10.0);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStrikeOut(f.strikeout);
  return QFont(q, device);
}

}  // namespace

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setPageSize(QPageSize(QPageSize::A4));
  printer_->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  printer_->setDocName(QStringLiteral("NEKA"));
}

QtPrinter::~QtPrinter() {
  if (painter_) painter_->end();
}

void QtPrinter::setPdfOutput(const QString& path) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(path);
}

void QtPrinter::begin() {
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    painter_.reset();
    return;
  }
  y_ = 0;
}

void QtPrinter::printLine(const QString& text) {
  if (!painter_) begin();
  if (!painter_) return;
  const QFont f = toQFont(font_, printer_.get());
  painter_->setFont(f);
  const QFontMetricsF fm(f, printer_.get());
  const double lineHeight = fm.lineSpacing();
  const double pageHeight = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
  if (y_ > 0 && y_ + lineHeight > pageHeight) {
    printer_->newPage();
    y_ = 0;
  }
  // Line breaks inside a field print as blanks: one call, one printed line.
  QString line = text;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
  line.replace(QChar(0), QLatin1Char(' '));
  painter_->drawText(QPointF(0, y_ + fm.ascent()), line);
  y_ += lineHeight;
}

void QtPrinter::endDoc() {
  if (!painter_) {
    // An empty document still goes out as one blank page.
    begin();
  }
  if (painter_) painter_->end();
  painter_.reset();
  y_ = 0;
}

bool QtPrinter::setupDialog(QWidget* parent) {
  QPrintDialog dlg(printer_.get(), parent);
  return dlg.exec() == QDialog::Accepted;
}

}  // namespace neka
