#include "screens/formkeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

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

class FormKeys final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    const QWidget* form = w->window();
    if (!qobject_cast<const Form*>(form)) return false;
    const auto* k = static_cast<QKeyEvent*>(e);

    if (type == QEvent::ShortcutOverride) {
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
};

}  // namespace

void installFormKeys() {
  static QPointer<FormKeys> filter;
  if (filter || !qApp) return;
  filter = new FormKeys(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace neka
