#pragma once
// The enlarged figure of the study screen ("画像表示").  It also carries the
// common dialog the question-file dialogs use.

#include <memory>

#include "screens/form.h"

namespace neka {

class CommonDialog;
class PictureBox;

class Form15 : public Form {
  Q_OBJECT
 public:
  // Owned by `owner`: it stays in front of it and goes with it; closing
  // only hides it.
  Form15(Screens& screens, QWidget* owner);
  ~Form15() override;

  PictureBox* Image1;
  CommonDialog* CommonDialog1;

 private:
  std::unique_ptr<CommonDialog> dialog1_;
};

}  // namespace neka
