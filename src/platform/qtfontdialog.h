#pragma once
// The font dialog of the common dialog: font name, style, size, underline,
// strikeout and colour, with a sample.  Every font offers the four styles
// 標準, 斜体, 太字 and 太字 斜体; where a font has no such face the screen and
// the printer draw it slanted or emboldened.

#include <QDialog>

#include "platform/dialogs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace neka {

class QtFontDialog final : public QDialog {
  Q_OBJECT
 public:
  // Opens on `start` (its family as the font database names it).
  explicit QtFontDialog(const QFont& start, QWidget* parent = nullptr);

  // The four styles, in the order offered.
  static const QStringList& styleNames();
  // The Japanese sample text.
  static QString sampleText();

  FontChoice choice() const;
  // The font the choice stands for, as the sample shows it.
  QFont currentFont() const;

  QLineEdit *familyEdit = nullptr, *styleEdit = nullptr, *sizeEdit = nullptr;
  QListWidget *familyList = nullptr, *styleList = nullptr, *sizeList = nullptr;
  QCheckBox *strikeout = nullptr, *underline = nullptr;
  QComboBox* colour = nullptr;
  QLabel* sample = nullptr;

 private:
  void updateSample();
  static void selectIn(QListWidget* list, QLineEdit* edit, const QString& text);
};

}  // namespace neka
