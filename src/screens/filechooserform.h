#pragma once
// Base of the screens built around the file chooser panel (grades, print,
// blank-record deletion): the panel, its controls under their own names and
// the common dialog.

#include <memory>

#include "platform/commondialog.h"
#include "screens/form.h"

namespace neka {

class DirListBox;
class DriveListBox;
class FileChooserPanel;
class FileListBox;

class FileChooserForm : public Form {
  Q_OBJECT
 public:
  FileChooserForm(Screens& screens, const QString& objectName, const QString& caption, int clientWidthTwips,
                  int clientHeightTwips);
  ~FileChooserForm() override;

  FileChooserPanel* panel = nullptr;
  DriveListBox* Drive1 = nullptr;
  DirListBox* Dir1 = nullptr;
  FileListBox* File1 = nullptr;
  QLineEdit* txttargetfile = nullptr;
  std::unique_ptr<CommonDialog> CommonDialog1;

 protected:
  // Puts a fresh panel (in the process's current folder) at (left, top) in
  // twips; a panel already there is hidden and deleted later.
  void placePanel(int leftTwips, int topTwips);
};

}  // namespace neka
