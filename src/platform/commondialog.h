#pragma once
// The common dialog control a form carries: its properties keep their values
// from one call to the next.  Cancel with cancelError set makes the show call
// return false (the caller's command ends); without it the call returns true
// and the properties keep what they held.  A file chosen in a file dialog
// makes its folder the process's current folder.

#include "platform/dialogs.h"

namespace neka {

class CommonDialog {
 public:
  explicit CommonDialog(DialogBackend& backend) : backend_(&backend) {}

  bool cancelError = false;
  int flags = 0;
  QString filter;
  QString fileName;
  FontChoice font;  // FontName, FontSize, FontBold, ..., Color

  bool showOpen() { return showFile(FileDialogKind::Open); }
  bool showSave() { return showFile(FileDialogKind::Save); }
  bool showFont();
  bool showPrinter(Printer& printer);

 private:
  bool showFile(FileDialogKind kind);
  DialogBackend* backend_;
};

// Flag values of the file dialogs.
namespace dialogflags {
constexpr int OpenQuestion = 0x1800;  // path and file must exist
constexpr int SaveFile = 0x806;       // confirm overwrite, no read-only box, path must exist
constexpr int Font = 0x103;
constexpr int PrintSetup = 0x40;
}  // namespace dialogflags

}  // namespace neka
