/*
 * Gives the screens built on the file chooser a panel placed in twips, and mirrors the panel's
 * controls in the form's own fields.
 */
#include "screens/filechooserform.h"

#include "screens/filechooserpanel.h"

namespace neka {

FileChooserForm::FileChooserForm(Screens& screens, const QString& objectName, const QString& caption,
                                 int clientWidthTwips, int clientHeightTwips)
    : Form(screens, objectName, caption, clientWidthTwips, clientHeightTwips) {}

FileChooserForm::~FileChooserForm() = default;

// The new panel is built before the old one goes, and the fields are pointed at its controls, so
// they never refer to the controls of a deleted panel.
void FileChooserForm::placePanel(int leftTwips, int topTwips) {
  auto* fresh = new FileChooserPanel(client());
  fresh->move(twips(leftTwips), twips(topTwips));
  if (panel) {
    panel->hide();
    panel->deleteLater();
  }
  panel = fresh;
  Drive1 = panel->Drive1;
  Dir1 = panel->Dir1;
  File1 = panel->File1;
  txttargetfile = panel->txttargetfile;
}

}  // namespace neka
