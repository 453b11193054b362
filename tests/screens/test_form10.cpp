// The print screen: its panel and three menu items, printer setup, and both
// sheets through the recording printer.

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "printing/questionsheets.h"
#include "screens/filechooserpanel.h"
#include "screens/form10.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;

namespace {

// Delivers pending deleteLater events, so a screen that closed itself is destroyed and form10()
// returns null, as testSheetClosesTheScreen checks.
void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Opens the print screen and types a file name into its name box, as a user would before choosing
// a menu item.
Form10* openOn(Harness& h, const QString& name) {
  h.screens->openPrint();
  Form10* f = h.screens->form10();
  f->txttargetfile->setText(name);
  return f;
}

}  // namespace

class TestForm10 : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void screen();
  void printerSetup();
  void answerSheetLeavesTheScreenOpen();
  void testSheetClosesTheScreen();
  void fileThatCannotBePrinted();
  void printerThatFails();
};

// Menu items must appear in this order with these object names and texts; the folder starts at the
// harness's temporary folder, compared by canonical path, and the name box starts empty.
void TestForm10::screen() {
  Harness h;
  h.screens->openPrint();
  Form10* f = h.screens->form10();
  QVERIFY(f->isVisible());
  QCOMPARE(f->windowTitle(), QStringLiteral("印刷"));
  QStringList menu;
  for (QAction* a : f->menuBar()->actions()) menu << a->objectName() + QLatin1Char('=') + a->text();
  QCOMPARE(menu, (QStringList{QStringLiteral("printset=プリンタ設定"), QStringLiteral("moninsatu=問題印刷"),
                              QStringLiteral("fileprint=問題解答印刷")}));
  QCOMPARE(QDir(f->Dir1->path()).canonicalPath(), QDir(h.tmp.path()).canonicalPath());
  QCOMPARE(f->txttargetfile->text(), QString());
}

// The harness printer's font is set beforehand so the test can see which parts printer setup
// resets.
void TestForm10::printerSetup() {
  Harness h;
  h.printer.setFontName(QStringLiteral("IPAGothic"));
  h.printer.setFontSize(12);
  h.printer.font().bold = true;
  Form10* f = openOn(h, QString());
  // cancelError is turned on here and is found off after the menu item runs.
  f->CommonDialog1->cancelError = true;
  f->printset->trigger();  // cancelled: the font stays set
  QCOMPARE(h.dialogs.asked.size(), 1);
  QCOMPARE(h.dialogs.asked[0].kind, QStringLiteral("printer"));
  QCOMPARE(h.dialogs.asked[0].flags, 64);
  QCOMPARE(f->CommonDialog1->cancelError, false);
  QCOMPARE(h.printer.font().name, QStringLiteral("ＭＳ 明朝"));
  QCOMPARE(h.printer.font().size, 10.0);
  QVERIFY(h.printer.font().bold);  // styles are left as they were
  QVERIFY(f->isVisible());
  QVERIFY(h.printer.documents.isEmpty());
}

// Printing answer sheets twice, for a two-record and then a three-record file, leaves the same
// screen open; each document starts with the file's native path in brackets, and the three-record
// file gives three separator lines.
void TestForm10::answerSheetLeavesTheScreenOpen() {
  Harness h;
  neka::test::writeFile(h.path(QStringLiteral("a.nek")), neka::test::questionFileBytes(2));
  neka::test::writeFile(h.path(QStringLiteral("b.nek")), neka::test::questionFileBytes(3));
  Form10* f = openOn(h, QStringLiteral("a.nek"));
  f->fileprint->trigger();
  f->txttargetfile->setText(QStringLiteral("b.nek"));
  f->fileprint->trigger();
  processDeletes();
  // The same pointer comes back after deletes are processed, so printing answer sheets did not
  // destroy the screen.
  QCOMPARE(h.screens->form10(), f);
  QVERIFY(f->isVisible());
  QCOMPARE(h.printer.documents.size(), 2);
  QCOMPARE(h.printer.documents[0][0].text,
           QStringLiteral("ファイル名[ ") + QDir::toNativeSeparators(h.path(QStringLiteral("a.nek"))) + QStringLiteral(" ]"));
  QCOMPARE(h.printer.lastTexts().first(),
           QStringLiteral("ファイル名[ ") + QDir::toNativeSeparators(h.path(QStringLiteral("b.nek"))) + QStringLiteral(" ]"));
  QCOMPARE(h.printer.lastTexts().count(sheets::separatorLine()), 3);
  QVERIFY(h.dialogs.asked.isEmpty());
}

// Printing the test sheet hides the screen and, once deletes are processed, destroys it; the
// two-record file gives a header line and two answer boxes.
void TestForm10::testSheetClosesTheScreen() {
  Harness h;
  neka::test::writeFile(h.path(QStringLiteral("a.nek")), neka::test::questionFileBytes(2));
  Form10* f = openOn(h, QStringLiteral("a.nek"));
  f->moninsatu->trigger();
  QVERIFY(!f->isVisible());
  processDeletes();
  QVERIFY(!h.screens->form10());
  QCOMPARE(h.printer.documents.size(), 1);
  QCOMPARE(h.printer.lastTexts().first(), sheets::testHeaderLine());
  QCOMPARE(h.printer.lastTexts().count(sheets::answerBoxLine()), 2);
  // Opened again, the panel starts afresh.
  h.screens->openPrint();
  QCOMPARE(h.screens->form10()->txttargetfile->text(), QString());
}

// A missing file makes each menu item show a cannot-read message titled 印刷, keeps the screen open
// and prints nothing.
void TestForm10::fileThatCannotBePrinted() {
  Harness h;
  Form10* f = openOn(h, QStringLiteral("nothere.nek"));
  f->moninsatu->trigger();
  f->fileprint->trigger();
  processDeletes();
  QCOMPARE(h.screens->form10(), f);
  QVERIFY(f->isVisible());
  const QStringList msgs = h.dialogs.messages();
  QCOMPARE(msgs.size(), 2);
  for (const QString& m : msgs) QVERIFY2(m.contains(QStringLiteral("読めませんでした")), qPrintable(m));
  QCOMPARE(h.dialogs.asked[0].title, QStringLiteral("印刷"));
  QVERIFY(h.printer.documents.isEmpty());
}

// A failing printer makes both menu items report failure and keeps the screen, even for the test
// sheet, which closes it on success; once the printer works, the test sheet prints one document.
void TestForm10::printerThatFails() {
  Harness h;
  neka::test::writeFile(h.path(QStringLiteral("a.nek")), neka::test::questionFileBytes(2));
  h.printer.failing = true;
  Form10* f = openOn(h, QStringLiteral("a.nek"));
  f->fileprint->trigger();
  f->moninsatu->trigger();
  processDeletes();
  // Both said so, and the screen is there for printer setup and another try.
  QCOMPARE(h.dialogs.asked.size(), 2);
  for (const auto& a : h.dialogs.asked) {
    QCOMPARE(a.title, printFailedTitle());
    QVERIFY2(a.text.contains(QStringLiteral("印刷を開始できませんでした")), qPrintable(a.text));
  }
  QCOMPARE(h.screens->form10(), f);
  QVERIFY(f->isVisible());
  h.printer.failing = false;
  f->moninsatu->trigger();
  QCOMPARE(h.printer.documents.size(), 1);
}

QTEST_MAIN(TestForm10)
#include "test_form10.moc"
