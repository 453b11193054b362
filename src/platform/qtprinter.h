#pragma once
// The real printer through Qt Print Support.  The document starts with the
// first line printed; a line that does not fit starts a new page; endDoc()
// finishes the job.  With an output file name the job is written as PDF.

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
  // Shows the printer setup dialog; false on Cancel.
  bool setupDialog(QWidget* parent);
  QPrinter& qprinter() { return *printer_; }

 private:
  void begin();
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  double y_ = 0;
};

}  // namespace neka
