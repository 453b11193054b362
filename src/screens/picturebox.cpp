/*
 * Holds one picture and paints it stretched over the whole widget, with an optional frame in the
 * palette's Mid colour; a file load records its path, while setImage and clear empty it.
 */
#include "screens/picturebox.h"

#include <QImageReader>
#include <QPainter>

namespace neka {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

bool PictureBox::load(const QString& path) {
  if (path.isEmpty()) return false;
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  // A failed read returns before image_ and fileName_ change, so the picture on screen stays.
  QImage img = reader.read();
  if (img.isNull()) return false;
  image_ = std::move(img);
  fileName_ = path;
  update();
  return true;
}

void PictureBox::setImage(const QImage& image) {
  image_ = image;
  fileName_.clear();
  update();
}

void PictureBox::clear() { setImage(QImage()); }

void PictureBox::setFramed(bool on) {
  framed_ = on;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!image_.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), image_);
  }
  if (framed_) {
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace neka
