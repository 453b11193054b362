#pragma once
// A picture area that shows its picture stretched to the control, like the
// Image controls of the forms.

#include <QImage>
#include <QWidget>

namespace neka {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Reads a picture file (BMP and JPEG at least; the format is told by the
  // contents, not the name).  False when it cannot be read: the picture
  // shown stays as it was.
  bool load(const QString& path);
  void setImage(const QImage& image);
  void clear();
  const QImage& image() const { return image_; }
  // The file the picture shown came from (empty for one set directly).
  const QString& fileName() const { return fileName_; }

  void setFramed(bool on);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage image_;
  QString fileName_;
  bool framed_ = false;
};

}  // namespace neka
