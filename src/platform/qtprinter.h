#pragma once
// The real printer through Qt Print Support.  The document starts with the
// first line printed; a line that does not fit on the page starts a new
// page, and a line wider than the page goes on on the next printed line, so
// nothing is cut off; endDoc() finishes the job.  With an output file name
// the job is written as PDF.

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
  void endDoc() override;
  // Shows the printer setup dialog; false on Cancel (the printer is left as
  // it was).
  bool setupDialog(QWidget* parent);
  QPrinter& qprinter() { return *printer_; }
  // Pages of the document in progress (0 before its first line).
  int pagesPrinted() const { return painter_ ? pages_ : 0; }
  // True when the last document could not be started (no printer, an
  // output file that cannot be written); its lines were dropped.
  bool lastJobFailed() const { return failed_; }

 private:
  bool begin();
  void drawPiece(const QString& piece, double lineHeight, double ascent);
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  double y_ = 0;
  int pages_ = 0;
  bool failed_ = false;
  bool jobOpen_ = false;  // a document was asked for and not ended yet
};

}  // namespace neka
