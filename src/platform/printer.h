#pragma once
// The printer as the program uses it: a font (name, size, styles), one line
// at a time, new pages by itself when a page is full, end of document.

#include <QList>
#include <QString>

namespace neka {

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
  // Ends the document: the job goes to the printer.
  virtual void endDoc() = 0;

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
  void endDoc() override {
    documents.append(current);
    current.clear();
  }
  QList<Line> current;            // lines of the document being printed
  QList<QList<Line>> documents;   // finished documents
  // The texts of the last finished document.
  QStringList lastTexts() const;
};

}  // namespace neka
