#pragma once
// The real printer through Qt Print Support.  The document starts with the
// first line printed; a line that does not fit on the page starts a new
// page, and a line wider than the page goes on on the next printed line, so
// nothing is cut off; endDoc() finishes the job.  With an output file name
// the job is written as PDF.
//
// A document that cannot start (no printer on the machine, a PDF file that
// cannot be written) drops its lines, makes endDoc() return false and leaves
// the printer ready for the next one, with every setting it had: Qt's
// printer stays "active" after a failed start and then refuses any change,
// so it is replaced by a fresh one carrying the same settings.

#include <QString>
#include <memory>

#include "platform/printer.h"

class QPainter;
class QPrinter;
class QWidget;

namespace neka {

class QtPrinter final : public Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;
  // Print into a PDF file instead of the system printer.
  void setPdfOutput(const QString& path);
  void printLine(const QString& text) override;
  bool endDoc() override;
  QString lastError() const override { return error_; }
  // Shows the printer setup dialog (a setup: its accept button says OK);
  // false on Cancel (the printer is left as it was).  What is chosen there,
  // a PDF file included, holds for every later document.
  bool setupDialog(QWidget* parent);
  QPrinter& qprinter() { return *printer_; }
  // Pages of the document in progress (0 before its first line).
  int pagesPrinted() const { return painter_ ? pages_ : 0; }
  // True when the last document could not be started (no printer, an
  // output file that cannot be written); its lines were dropped.
  bool lastJobFailed() const { return failed_; }

 private:
  bool begin();
  // Replaces the printer by a fresh one with the same settings.
  void renew();
  // Why a document could not start on the printer as it is set.
  QString startError() const;
  void drawPiece(const QString& piece, double lineHeight, double ascent);
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  double y_ = 0;
  int pages_ = 0;
  bool failed_ = false;
  QString error_;
  bool jobOpen_ = false;  // a document was asked for and not ended yet
};

}  // namespace neka
