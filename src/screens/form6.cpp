#include "screens/form6.h"

#include <QAction>
#include <QFile>
#include <QImageWriter>

#include "platform/commondialog.h"
#include "screens/accessible.h"
#include "screens/picturebox.h"

namespace neka {

Form6::Form6(Screens& screens)
    : Form(screens, QStringLiteral("Form6"), QStringLiteral("画像保存"), 11805, 8145),
      dialog1_(std::make_unique<CommonDialog>(*screens.services().dialogs)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  // A figure window alone on view never keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  Image1 = addPictureBox("Image1", 240, 0, 11415, 7935);
  nameControl(Image1, QStringLiteral("図形"));
  CommonDialog1 = dialog1_.get();
  gazousave = addMenuAction("gazousave", QStringLiteral("図形保存"));
  connect(gazousave, &QAction::triggered, this, &Form6::gazousave_Click);
}

Form6::~Form6() = default;

bool Form6::showPicture(const QString& path) {
  if (!path.isEmpty() && Image1->load(path)) return true;
  Image1->clear();
  return false;
}

void Form6::gazousave_Click() {
  // No filter and no options; the dialog opens with the last name chosen in
  // this window.  Cancel writes nothing (the name it still holds may be the
  // shown picture's own file).
  CommonDialog1->cancelError = true;
  CommonDialog1->flags = 0;
  CommonDialog1->filter.clear();
  if (!CommonDialog1->showSave()) return;
  const QString path = CommonDialog1->fileName;
  if (Image1->image().isNull()) {
    sv().dialogs->messageBox(QStringLiteral("保存する画像がありません。\n「図形読込」または「図形拡大」で画像を表示してください。"),
                             windowTitle());
    return;
  }
  if (!saveAsBitmap(Image1->image(), path))
    sv().dialogs->messageBox(QStringLiteral("画像を「%1」に保存できませんでした。\n"
                                            "ファイルが読み取り専用か、ディスクがいっぱいか、フォルダーがなくなっています。")
                                 .arg(path),
                             windowTitle());
}

bool saveAsBitmap(const QImage& image, const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QImageWriter w(&f, "bmp");
  // Bitmaps carry no alpha channel for the programs that read these files.
  const QImage rgb = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image;
  if (!w.write(rgb)) return false;
  f.close();  // a full disk shows here
  return f.error() == QFileDevice::NoError;
}

}  // namespace neka
