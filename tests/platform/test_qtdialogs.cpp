// The real input box: its answer, Cancel, and a title that fits.

#include <QApplication>
#include <QInputDialog>
#include <QTest>
#include <QTimer>

#include "platform/qtdialogs.h"

using namespace neka;

class TestQtDialogs : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void inputBox();
};

// A zero-delay timer runs the lambda inside the input dialog's modal loop. The lambda records what
// the dialog shows, then accepts with "12". The first argument of inputBox is the prompt, the
// second the window title and the third the starting text.
void TestQtDialogs::inputBox() {
  QtDialogs dialogs;
  const QString title = QStringLiteral("最終レコード番号(データが入っている最後の番号）を入力");
  int width = 0, titleWidth = 0;
  QString shownTitle, prompt, value;
  QTimer::singleShot(0, this, [&] {
    auto* dlg = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    width = dlg->width();
    titleWidth = dlg->fontMetrics().horizontalAdvance(title);
    shownTitle = dlg->windowTitle();
    prompt = dlg->labelText();
    value = dlg->textValue();
    dlg->setTextValue(QStringLiteral("12"));
    dlg->accept();
  });
  QCOMPARE(dialogs.inputBox(QStringLiteral("最終レコード番号の入力"), title, QStringLiteral("0")), QStringLiteral("12"));
  QCOMPARE(shownTitle, title);
  QCOMPARE(prompt, QStringLiteral("最終レコード番号の入力"));
  QCOMPARE(value, QStringLiteral("0"));
  // The dialog must be wider than the title measured in its own font, so the title is not cut.
  QVERIFY2(width > titleWidth, qPrintable(QStringLiteral("%1 <= %2").arg(width).arg(titleWidth)));

  QTimer::singleShot(0, this, [] {
    if (auto* dlg = QApplication::activeModalWidget()) qobject_cast<QDialog*>(dlg)->reject();
  });
  // Rejecting the dialog makes inputBox return an empty string.
  QCOMPARE(dialogs.inputBox(QStringLiteral("p"), QStringLiteral("t"), QStringLiteral("0")), QString());
}

QTEST_MAIN(TestQtDialogs)
#include "test_qtdialogs.moc"
