/*
 * Builds the enlarged figure window with one picture box and a common dialog that this form owns
 * and exposes through CommonDialog1.
 */
#include "screens/form15.h"

#include "platform/commondialog.h"
#include "screens/picturebox.h"

namespace neka {

Form15::Form15(Screens& screens, QWidget* owner)
    : Form(screens, QStringLiteral("Form15"), QStringLiteral("画像表示"), 11880, 8475, owner),
      dialog1_(std::make_unique<CommonDialog>(*screens.services().dialogs)) {
  setWindowFlags(Qt::Window);
  // Closing only hides it, so the loaded window is reused.
  setAttribute(Qt::WA_DeleteOnClose, false);
  Image1 = addPictureBox("Image1", 480, 120, 11175, 8175);
  CommonDialog1 = dialog1_.get();
}

Form15::~Form15() = default;

}  // namespace neka
