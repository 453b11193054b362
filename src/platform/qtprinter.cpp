/*
 * Prints text line by line onto a Qt printer. The document starts lazily on the first printLine
 * through begin(), and endDoc() finishes it. printLine cleans the text and breaks it into pieces
 * no wider than the printable area; drawPiece places each piece below the last and opens a page
 * when the next line would pass the bottom. After a failed start, failed_ and jobOpen_ together
 * make later lines drop until endDoc, and renew() swaps in a fresh printer holding the old
 * settings.
 */
#include "platform/qtprinter.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtDebug>

namespace neka {
namespace {

QFont toQFont(const PrinterFont& f, QPaintDevice* device) {
  QFont q(f.name);
  // A size of zero or less prints at 10 points. The returned font is bound to the printer, so its
  // metrics are the printer's.
  q.setPointSizeF(f.size > 0 ? f.size : 10.0);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStrikeOut(f.strikeout);
  return QFont(q, device);
}

// One call, one printed line: line breaks and character 0 inside a field
// print as blanks.
QString printable(const QString& text) {
  QString line = text;
  // The pair is replaced first, so "a\r\nb" becomes "a b" with one blank, not two.
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar& c : line)
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0)) c = QLatin1Char(' ');
  return line;
}

// Length of the longest start of `s` that fits into `width`, never
// splitting a surrogate pair; at least one character.
qsizetype fittingLength(const QString& s, const QFontMetricsF& fm, double width) {
  // Binary search for the largest prefix whose advance fits. lo starts at 1, so a first character
  // wider than the page is still taken, and mid rounds up, so setting lo = mid always makes
  // progress.
  qsizetype lo = 1, hi = s.size();
  while (lo < hi) {
    const qsizetype mid = (lo + hi + 1) / 2;
    if (fm.horizontalAdvance(s.left(mid)) <= width) lo = mid;
    else hi = mid - 1;
  }
  // A cut just after a high surrogate backs up by one. When the pair is the very first character,
  // lo becomes 2 instead, so the whole pair is taken.
  if (lo < s.size() && s[lo - 1].isHighSurrogate()) lo = lo > 1 ? lo - 1 : lo + 1;
  return lo;
}

}  // namespace

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setPageSize(QPageSize(QPageSize::A4));
  printer_->setPageMargins(QMarginsF(10, 12, 10, 12), QPageLayout::Millimeter);
  printer_->setDocName(QStringLiteral("NEKA"));
}

QtPrinter::~QtPrinter() {
  if (painter_) painter_->end();
}

void QtPrinter::setPdfOutput(const QString& path) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(path);
}

void QtPrinter::renew() {
  const QPrinter& old = *printer_;
  auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
  fresh->setOutputFormat(old.outputFormat());
  if (old.outputFormat() == QPrinter::NativeFormat) fresh->setPrinterName(old.printerName());
  fresh->setOutputFileName(old.outputFileName());
  fresh->setPageLayout(old.pageLayout());
  fresh->setCopyCount(old.copyCount());
  fresh->setCollateCopies(old.collateCopies());
  fresh->setColorMode(old.colorMode());
  fresh->setDuplex(old.duplex());
  fresh->setPageOrder(old.pageOrder());
  fresh->setFullPage(old.fullPage());
  fresh->setDocName(old.docName());
  fresh->setCreator(old.creator());
  printer_ = std::move(fresh);
}

QString QtPrinter::startError() const {
  const QString file = printer_->outputFileName();
  // Any output file name, or PDF format, counts as file output. PDF with no file name at all gets
  // the no-printer, no-file message.
  if (printer_->outputFormat() == QPrinter::PdfFormat || !file.isEmpty()) {
    if (file.isEmpty())
      return QStringLiteral("このコンピュータには使えるプリンタがなく、PDF ファイルへの出力も設定されていません。");
    return QStringLiteral("PDF ファイル「%1」に書き込めません（フォルダーがないか、書き込みが許可されていません）。")
        .arg(QDir::toNativeSeparators(file));
  }
  if (printer_->printerName().isEmpty()) return QStringLiteral("このコンピュータには使えるプリンタがありません。");
  return QStringLiteral("プリンタ「%1」が印刷を受け付けません。").arg(printer_->printerName());
}

bool QtPrinter::begin() {
  jobOpen_ = true;
  failed_ = false;
  error_.clear();
  // PDF output without a file name would only mark the printer active.
  const bool noTarget = printer_->outputFormat() == QPrinter::PdfFormat && printer_->outputFileName().isEmpty();
  painter_ = std::make_unique<QPainter>();
  if (noTarget || !painter_->begin(printer_.get())) {
    painter_.reset();
    failed_ = true;
    error_ = startError();
    renew();
    qWarning("NEKA: the printer could not start the document");
    return false;
  }
  y_ = 0;
  // pages_ starts at 1 because the first page exists as soon as the painter begins.
  pages_ = 1;
  return true;
}

void QtPrinter::drawPiece(const QString& piece, double lineHeight, double ascent) {
  const double pageHeight = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
  // The y_ > 0 test keeps a line taller than the page on the current page instead of opening blank
  // pages. With a page 1000 pixels high, lines of 60 and y_ at 960, the sum 1020 passes the bottom
  // and a new page opens.
  if (y_ > 0 && y_ + lineHeight > pageHeight) {
    printer_->newPage();
    ++pages_;
    y_ = 0;
  }
  painter_->drawText(QPointF(0, y_ + ascent), piece);
  y_ += lineHeight;
}

void QtPrinter::printLine(const QString& text) {
  if (!painter_) {
    // After a failed start, every later line of the same document is dropped without another try.
    // endDoc clears jobOpen_, so the next document tries again.
    if (jobOpen_ && failed_) return;  // this document could not be started
    if (!begin()) return;
  }
  // The font is rebuilt from font_ and set on the painter for each line.
  const QFont f = toQFont(font_, printer_.get());
  painter_->setFont(f);
  const QFontMetricsF fm(f, printer_.get());
  const double width = printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
  QString rest = printable(text);
  // A line wider than the page goes on on the next printed line; blanks at
  // its end do not count.
  while (true) {
    qsizetype visible = rest.size();
    while (visible > 0 && rest[visible - 1] == QLatin1Char(' ')) --visible;
    // Trailing blanks only decide whether the line fits; the whole rest, blanks included, is
    // drawn. A line of only blanks prints as one empty line, and "abc   " prints in one piece
    // whenever "abc" fits.
    if (visible == 0 || fm.horizontalAdvance(rest.left(visible)) <= width) {
      drawPiece(rest, fm.lineSpacing(), fm.ascent());
      break;
    }
    // fittingLength returns at least 1, so each pass shortens rest and the loop ends.
    const qsizetype n = fittingLength(rest, fm, width);
    drawPiece(rest.left(n), fm.lineSpacing(), fm.ascent());
    rest = rest.mid(n);
  }
}

bool QtPrinter::endDoc() {
  // An empty document still goes out as one blank page.
  if (!painter_ && !(jobOpen_ && failed_)) begin();
  // A failure at the end is recorded only when the start had not already failed, so the start's
  // message is kept.
  if (painter_ && !painter_->end() && !failed_) {
    failed_ = true;
    error_ = startError();
  }
  painter_.reset();
  y_ = 0;
  pages_ = 0;
  jobOpen_ = false;
  // failed_ stays set after the document ends, for lastJobFailed, until the next begin clears it.
  return !failed_;
}

bool QtPrinter::setupDialog(QWidget* parent) {
  QPrintDialog dlg(printer_.get(), parent);
  dlg.setWindowTitle(QStringLiteral("プリンタの設定"));
  // The selection, page-range and current-page choices are turned off, leaving only settings that
  // hold for whole documents.
  dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
  dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  // A setup, not a printout: the accept button says OK, not 印刷.
  for (QDialogButtonBox* box : dlg.findChildren<QDialogButtonBox*>())
    if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  return dlg.exec() == QDialog::Accepted;
}

}  // namespace neka
