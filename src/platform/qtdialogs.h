#pragma once
// The real dialogs, over Qt Widgets.

#include "platform/dialogs.h"

class QWidget;

namespace neka {

class QtDialogs final : public DialogBackend {
 public:
  // Makes Japan's locale the default, so that Qt's dialogs show dates,
  // sizes and numbers as a Japanese desktop does.
  QtDialogs();
  bool messageBox(const QString& text, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& initial) override;
  std::optional<QString> fileDialog(const FileDialogRequest& request) override;
  std::optional<FontChoice> fontDialog(int flags) override;
  bool printerSetup(Printer& printer, int flags) override;
};

}  // namespace neka
