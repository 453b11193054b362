#pragma once
// Base of every screen: a top-level window with a menu bar and a client area
// laid out in twips.  Closing a form through its frame unloads it.

#include <QMainWindow>

#include "screens/screens.h"
#include "screens/twips.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QLineEdit;
class QPlainTextEdit;

namespace neka {

class PictureBox;

class Form : public QMainWindow {
  Q_OBJECT
 public:
  Form(Screens& screens, const QString& objectName, const QString& caption, int clientWidthTwips,
       int clientHeightTwips, QWidget* parent = nullptr);

  Screens& screens() { return screens_; }
  Module1& m() { return screens_.module(); }
  Services& sv() { return screens_.services(); }
  QWidget* client() { return client_; }

  // Shows the form centred on the screen the first time.
  void showCentred();

 protected:
  // Builders for the controls; each object gets the control's name.
  QLabel* addLabel(const char* name, const QString& caption, int l, int t, int w, int h);
  QPushButton* addButton(const char* name, const QString& caption, int l, int t, int w, int h);
  QLineEdit* addLineEdit(const char* name, int l, int t, int w, int h);
  QPlainTextEdit* addTextArea(const char* name, int l, int t, int w, int h);
  PictureBox* addPictureBox(const char* name, int l, int t, int w, int h);
  QAction* addMenuAction(const char* name, const QString& caption);  // an item on the menu bar itself
  QMenu* addMenu(const char* name, const QString& caption);
  QAction* addAction(QMenu* menu, const char* name, const QString& caption);

 private:
  Screens& screens_;
  QWidget* client_;
  bool placed_ = false;
};

// Fonts of the forms: "ＭＳ 明朝"/"ＭＳ ゴシック" are mapped to IPA fonts by
// installFontSubstitutions().
QFont msMincho(double points, bool bold = false);
QFont msGothic(double points, bool bold = false);
void installFontSubstitutions();

}  // namespace neka
