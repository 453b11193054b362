#pragma once
// The printer as the program uses it: a font (name, size, styles), one line
// at a time, new pages by itself when a page is full, end of document.

#include <QList>
#include <QString>

namespace neka {

class DialogBackend;

struct PrinterFont {
  QString name = QStringLiteral("ＭＳ 明朝");
  double size = 10.0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool operator==(const PrinterFont&) const = default;
};

class Printer {
 public:
  virtual ~Printer() = default;
  PrinterFont& font() { return font_; }
  const PrinterFont& font() const { return font_; }
  void setFontName(const QString& n) { font_.name = n; }
  void setFontSize(double s) { font_.size = s; }
  // Prints one line in the current font and moves to the next line; starts
  // a new page when the line does not fit.
  virtual void printLine(const QString& text) = 0;
  // Ends the document: the job goes to the printer.  False when the
  // document could not be printed (no printer, an output file that cannot be
  // written); its lines are then lost and lastError() says why.  The printer
  // is ready for the next document either way.
  virtual bool endDoc() = 0;
  // Why the last document failed, in words for the user; empty after a
  // document that printed.
  virtual QString lastError() const { return {}; }

 protected:
  PrinterFont font_;
};

// A printer that keeps every line with the font it was printed in.
class RecordingPrinter final : public Printer {
 public:
  struct Line {
    QString text;
    PrinterFont font;
  };
  void printLine(const QString& text) override { current.append({text, font_}); }
  bool endDoc() override;
  QString lastError() const override { return error_; }
  QList<Line> current;            // lines of the document being printed
  QList<QList<Line>> documents;   // finished documents
  // While set, every document fails as on a machine without a printer: its
  // lines are dropped and nothing joins `documents`.
  bool failing = false;
  int failedDocuments = 0;
  // The texts of the last finished document.
  QStringList lastTexts() const;

 private:
  QString error_;
};

// The message a printout that failed gets: a title, and a text that says
// what happened, why, and what to do next.
QString printFailedTitle();
QString printFailedText(const Printer& printer);
// Ends the document; when it failed, tells the user and returns false.
bool endDocOrSay(Printer& printer, DialogBackend& dialogs);

}  // namespace neka
