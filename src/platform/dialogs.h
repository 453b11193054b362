#pragma once
// Modal interaction: message boxes, input boxes and the common dialog
// (open/save file, font, printer setup).  The program talks to a
// DialogBackend; the real one shows Qt dialogs, the scripted one answers from
// a queue and records what was asked, so tests can check texts and titles.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace neka {

class Printer;

struct FontChoice {
  QString name;
  double size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  quint32 color = 0xFF000000;  // ARGB
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  QString filter;    // as the program writes it: "nekﾌｧｲﾙ(*.nek)|*.nek"
  int flags = 0;     // 0x2 confirm overwrite, 0x4 hide read-only, 0x800 path must exist, 0x1000 file must exist
  QString fileName;  // what the dialog opens with
};

class DialogBackend {
 public:
  virtual ~DialogBackend() = default;
  // OK/Cancel message box; returns true for OK.
  virtual bool messageBox(const QString& text, const QString& title) = 0;
  // Input box with prompt and title; the field opens with `initial`.
  // Cancel gives an empty text.
  virtual QString inputBox(const QString& prompt, const QString& title, const QString& initial) = 0;
  // A chosen full path, or nothing on Cancel.
  virtual std::optional<QString> fileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<FontChoice> fontDialog(int flags) = 0;
  // Printer setup; returns false on Cancel (the printer is left as it was).
  virtual bool printerSetup(Printer& printer, int flags) = 0;
};

// Answers from queues and keeps a record of every request.
class ScriptedDialogs final : public DialogBackend {
 public:
  struct Asked {
    QString kind;  // "message", "input", "open", "save", "font", "printer"
    QString text;  // message text, input prompt, file filter
    QString title;
    int flags = 0;
  };
  bool messageBox(const QString& text, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& initial) override;
  std::optional<QString> fileDialog(const FileDialogRequest& request) override;
  std::optional<FontChoice> fontDialog(int flags) override;
  bool printerSetup(Printer& printer, int flags) override;

  // Queued answers; when a queue is empty: message boxes answer OK, input
  // boxes answer with the text they open with, file/font/printer dialogs
  // are cancelled.
  QList<bool> messageAnswers;
  QList<std::optional<QString>> inputAnswers;  // nullopt = Cancel
  QList<std::optional<QString>> fileAnswers;   // nullopt = Cancel
  QList<std::optional<FontChoice>> fontAnswers;
  QList<bool> printerAnswers;

  QList<Asked> asked;
  QStringList messages() const;  // texts of the message boxes shown
};

// Makes "nekﾌｧｲﾙ(*.nek)|*.nek" into Qt's "nekﾌｧｲﾙ (*.nek)" list.
QStringList qtNameFilters(const QString& filter);

}  // namespace neka
