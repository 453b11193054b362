#include "screens/formkeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionMenuItem>

#include "screens/form.h"

namespace neka {
namespace {

// The key of an event as a one-key sequence; the keypad does not count.
QKeySequence sequenceOf(const QKeyEvent* k) {
  const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
  return QKeySequence(QKeyCombination(mods, Qt::Key(k->key())));
}

// True when an enabled, visible menu action of the form has the key as its
// shortcut.
bool isMenuShortcut(const QWidget* form, const QKeyEvent* k) {
  if (k->key() == 0 || k->key() == Qt::Key_unknown) return false;
  const QKeySequence key = sequenceOf(k);
  for (const QAction* a : form->findChildren<QAction*>()) {
    if (!a->isEnabled() || !a->isVisible() || a->shortcutContext() == Qt::WidgetShortcut) continue;
    for (const QKeySequence& s : a->shortcuts())
      if (s.matches(key) == QKeySequence::ExactMatch) return true;
  }
  return false;
}

// The form's menu bar when it is in keyboard mode: it has the focus and an
// item highlighted.
QMenuBar* menuBarInKeyboardMode(QWidget* w) {
  auto* bar = qobject_cast<QMenuBar*>(w);
  return bar && bar->hasFocus() && bar->activeAction() ? bar : nullptr;
}

// Alt pressed and released alone, or F10, puts the menu bar in keyboard mode
// as on Windows: the first item highlighted, Left/Right move, Enter (or Down
// on a menu) chooses, Escape or Alt again leaves. The styles on Linux leave
// this off, so the filter does it with the menu bar's public interface.
// Fusion marks a menu bar item only while its menu is open, so an item
// reached from the keyboard would not show; draw it as a held-down item while
// the menu bar has the focus.
class MenuBarStyle final : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus()) {
      QStyleOptionMenuItem held(*item);
      held.state |= State_Sunken;
      QProxyStyle::drawControl(element, &held, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

class FormKeys final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (type == QEvent::Show) {
      auto* bar = qobject_cast<QMenuBar*>(watched);
      if (bar && qobject_cast<Form*>(bar->window()) && bar->style() != menuBarStyle()) bar->setStyle(menuBarStyle());
      return false;
    }
    if (type == QEvent::MouseButtonPress) altAlone_ = false;
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
      return false;
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    auto* form = qobject_cast<Form*>(w->window());
    if (!form) return false;
    const auto* k = static_cast<QKeyEvent*>(e);

    // A key event climbs from the focus widget to its parents; only its first
    // stop counts for the menu bar keys.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form;
    if (w == target && type != QEvent::ShortcutOverride && menuBarKey(form, w, k)) return true;
    if (type == QEvent::KeyRelease) return false;

    if (type == QEvent::ShortcutOverride) {
      // The menu bar in keyboard mode keeps its keys from the form's shortcuts.
      if (menuBarInKeyboardMode(w) && menuBarInKeyboardMode(w) == ours_ && bare(k, Qt::NoModifier)) {
        switch (k->key()) {
          case Qt::Key_Escape: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Space:
          case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
            e->accept();
            return true;
          default:
            break;
        }
      }
      // Not accepting the override lets the shortcut run instead of the box.
      if (!isMenuShortcut(form, k)) return false;
      e->ignore();
      return true;
    }

    auto* button = qobject_cast<QPushButton*>(w);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (!button || !enter || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (button->isEnabled()) button->click();
    return true;
  }

 private:
  QStyle* menuBarStyle() {
    if (!style_) {
      style_ = new MenuBarStyle;
      style_->setParent(this);
    }
    return style_;
  }

  static bool bare(const QKeyEvent* k, Qt::KeyboardModifiers allowed) {
    return (k->modifiers() & ~(Qt::KeypadModifier | allowed)) == Qt::NoModifier;
  }

  // Alt alone, F10, and the keys of the menu bar in keyboard mode. True when
  // the key was used up.
  bool menuBarKey(Form* form, QWidget* w, const QKeyEvent* k) {
    const int key = k->key();
    const bool alt = key == Qt::Key_Alt || key == Qt::Key_AltGr;
    if (k->type() == QEvent::KeyRelease) {
      if (!alt || k->isAutoRepeat()) return false;
      const bool alone = altAlone_;
      altAlone_ = false;
      if (!alone) return false;
      toggle(form, w);
      return true;
    }
    if (alt) {
      if (!k->isAutoRepeat()) altAlone_ = key == Qt::Key_Alt && bare(k, Qt::AltModifier);
      return false;
    }
    altAlone_ = false;
    if (key == Qt::Key_F10 && bare(k, Qt::NoModifier)) {
      toggle(form, w);
      return true;
    }
    QMenuBar* bar = menuBarInKeyboardMode(w);
    if (!bar || bar != ours_ || !bare(k, Qt::NoModifier)) return false;
    QAction* a = bar->activeAction();
    switch (key) {
      case Qt::Key_Escape:
        leave(bar);
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
      case Qt::Key_Down:
        if (a->menu()) {
          bar->setActiveAction(a);  // opens the menu
        } else if (key != Qt::Key_Down) {
          leave(bar);
          if (a->isEnabled()) a->trigger();
        }
        return true;
      default:
        return false;
    }
  }

  void toggle(Form* form, QWidget* w) {
    if (QMenuBar* bar = menuBarInKeyboardMode(w)) {
      if (bar == ours_) leave(bar);
      return;
    }
    QMenuBar* bar = form->menuBar();
    if (!bar || !bar->isVisible()) return;
    for (QAction* a : bar->actions()) {
      if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
      returnTo_ = QApplication::focusWidget();
      ours_ = bar;
      bar->setFocus(Qt::MenuBarFocusReason);
      bar->setActiveAction(a);
      return;
    }
  }

  void leave(QMenuBar* bar) {
    bar->setActiveAction(nullptr);
    if (returnTo_ && returnTo_->window() == bar->window() && returnTo_->isVisible())
      returnTo_->setFocus(Qt::MenuBarFocusReason);
    else
      bar->clearFocus();
    returnTo_ = nullptr;
    ours_ = nullptr;
  }

  bool altAlone_ = false;
  QPointer<QWidget> returnTo_;
  QPointer<QMenuBar> ours_;
  QPointer<QStyle> style_;  // the menu bar this filter put in keyboard mode
};

}  // namespace

void installFormKeys() {
  static QPointer<FormKeys> filter;
  if (filter || !qApp) return;
  filter = new FormKeys(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace neka
