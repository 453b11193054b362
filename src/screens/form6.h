#pragma once
// The figure window of the authoring screens ("画像保存"): shows a picture
// stretched and saves it under a chosen name (図形保存).  Its common dialog
// serves 図形読込 and 図形保存 and keeps the last name chosen in either.

#include <memory>

#include "screens/form.h"

namespace neka {

class CommonDialog;
class PictureBox;

class Form6 : public Form {
  Q_OBJECT
 public:
  // Loaded on first use; closing it only hides it.
  explicit Form6(Screens& screens);
  ~Form6() override;

  PictureBox* Image1;
  QAction* gazousave;
  CommonDialog* CommonDialog1;

  // Shows the picture of `path`; a file that cannot be read empties the
  // window.  False in that case.
  bool showPicture(const QString& path);

 public Q_SLOTS:
  void gazousave_Click();

 private:
  std::unique_ptr<CommonDialog> dialog1_;
};

// Writes a picture as a Windows bitmap, whatever the name's extension.
bool saveAsBitmap(const QImage& image, const QString& path);

}  // namespace neka
