#pragma once
// Helpers for driving and checking screens in tests.

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QRect>
#include <QTest>
#include <QWidget>

#include "screens/twips.h"

namespace neka::test {

// Lets deleteLater and posted events run.
inline void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Types text as the input method commits it (QTest::keyClicks cannot type
// Japanese).
inline void typeInto(QWidget* w, const QString& text) {
  QInputMethodEvent e(QString(), {});
  e.setCommitString(text);
  QCoreApplication::sendEvent(w, &e);
}

// The child `name` of `client` stands where `twipsRect` (in twips) says.
inline void checkTwipsGeometry(QWidget* client, const QString& name, const QRect& twipsRect) {
  auto* w = client->findChild<QWidget*>(name);
  QVERIFY(w);
  QCOMPARE(w->geometry(), neka::twipsRect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
}

}  // namespace neka::test
