/*
 * Builds the common frame of the screens: a fixed-size client widget set as the central widget,
 * controls created as its children and placed in twips, and menus and menu-bar items on the
 * window's menu bar. Each builder sets the new object's name from the control name it is given.
 * showCentred sizes and centres the window on its first showing only. The two Japanese font
 * helpers ask for the ＭＳ families, and installFontSubstitutions maps those families to IPA fonts.
 */
#include "screens/form.h"

#include <QAction>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "screens/formkeys.h"
#include "screens/picturebox.h"

namespace neka {

Form::Form(Screens& screens, const QString& objectName, const QString& caption, int clientWidthTwips,
           int clientHeightTwips, QWidget* parent)
    : QMainWindow(parent), screens_(screens), client_(new QWidget(this)) {
  setObjectName(objectName);
  setWindowTitle(caption);
  // With WA_DeleteOnClose, a close through the frame destroys the form and every control on it
  // instead of hiding it.
  setAttribute(Qt::WA_DeleteOnClose);
  client_->setObjectName(QStringLiteral("client"));
  // The client keeps a fixed pixel size converted from twips; adjustSize in showCentred later fits
  // the window around it and the menu bar.
  client_->setFixedSize(twips(clientWidthTwips), twips(clientHeightTwips));
  setCentralWidget(client_);
  installFormKeys();
}

void Form::showCentred() {
  // placed_ limits sizing and centring to the first showing; later calls leave the window wherever
  // the user moved it.
  if (!placed_) {
    placed_ = true;
    // Sized before frameGeometry is read, so the centring uses the window's final size.
    adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      const QRect avail = s->availableGeometry();
      QRect frame = frameGeometry();
      frame.moveCenter(avail.center());
      // A window larger than the available area would start above or left of it once centred; each
      // coordinate is clamped to the area's edge. Example: a 1200-pixel-wide frame on an area from
      // 0 to 1000 centred at 500 starts at -100 and is moved to 0.
      move(frame.topLeft().x() < avail.left() ? avail.left() : frame.topLeft().x(),
           frame.topLeft().y() < avail.top() ? avail.top() : frame.topLeft().y());
    }
  }
  // raise and activateWindow also bring an already visible form to the front.
  show();
  raise();
  activateWindow();
}

QLabel* Form::addLabel(const char* name, const QString& caption, int l, int t, int w, int h) {
  auto* lab = new QLabel(caption, client_);
  lab->setObjectName(QString::fromLatin1(name));
  placeTwips(lab, l, t, w, h);
  return lab;
}

QPushButton* Form::addButton(const char* name, const QString& caption, int l, int t, int w, int h) {
  auto* b = new QPushButton(caption, client_);
  b->setObjectName(QString::fromLatin1(name));
  placeTwips(b, l, t, w, h);
  return b;
}

QLineEdit* Form::addLineEdit(const char* name, int l, int t, int w, int h) {
  auto* e = new QLineEdit(client_);
  e->setObjectName(QString::fromLatin1(name));
  placeTwips(e, l, t, w, h);
  return e;
}

PictureBox* Form::addPictureBox(const char* name, int l, int t, int w, int h) {
  auto* p = new PictureBox(client_);
  p->setObjectName(QString::fromLatin1(name));
  placeTwips(p, l, t, w, h);
  return p;
}

QPlainTextEdit* Form::addTextArea(const char* name, int l, int t, int w, int h) {
  auto* e = new QPlainTextEdit(client_);
  e->setObjectName(QString::fromLatin1(name));
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on to the next control instead of typing a tab character, so the box takes part in
  // the form's tab order.
  e->setTabChangesFocus(true);
  placeTwips(e, l, t, w, h);
  return e;
}

QAction* Form::addMenuAction(const char* name, const QString& caption) {
  QAction* a = menuBar()->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

QMenu* Form::addMenu(const char* name, const QString& caption) {
  QMenu* menu = menuBar()->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  // The menu's own action on the menu bar gets the same name as the QMenu, so both carry it.
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

QAction* Form::addAction(QMenu* menu, const char* name, const QString& caption) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

QFont msMincho(double points, bool bold) {
  // The full-width family name is used as it stands; where it is not installed, the substitutions
  // below supply an IPA font.
  QFont f(QStringLiteral("ＭＳ 明朝"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QFont msGothic(double points, bool bold) {
  QFont f(QStringLiteral("ＭＳ ゴシック"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// Registers process-wide fallbacks: a QFont asking for an ＭＳ family that is not installed is
// matched to the IPA family paired with it.
void installFontSubstitutions() {
  QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
}

}  // namespace neka
