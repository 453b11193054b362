// The common dialog control: Cancel reporting, remembered properties, and
// the current folder moving to the chosen file's folder.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "platform/commondialog.h"
#include "platform/printer.h"

using namespace neka;

// Each test queues answers on a ScriptedDialogs backend, drives a CommonDialog through it, and
// then checks the dialog's fields, the process's current folder and the requests the backend
// recorded in asked.
class CommonDialogTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void cancelIsReportedOnlyWithCancelError_data();
  void cancelIsReportedOnlyWithCancelError();
  void chosenFileMovesTheCurrentFolder();
  void propertiesAreKeptAndShownToTheDialog();
  void fontChoiceIsKeptOnCancelWithoutError();
  void qtFiltersFromTheProgramsFilterText();
};

// Builds eight rows, each of the four operations with cancelError on and off. The expected result
// is always the opposite of cancelError: a cancelled dialog makes the show call return false only
// when cancelError is set, and true otherwise.
void CommonDialogTest::cancelIsReportedOnlyWithCancelError_data() {
  QTest::addColumn<QString>("operation");
  QTest::addColumn<bool>("cancelError");
  QTest::addColumn<bool>("result");
  for (const char* op : {"open", "save", "font", "printer"}) {
    QTest::addRow("%s cancel error on", op) << QString::fromLatin1(op) << true << false;
    QTest::addRow("%s cancel error off", op) << QString::fromLatin1(op) << false << true;
  }
}

void CommonDialogTest::cancelIsReportedOnlyWithCancelError() {
  QFETCH(QString, operation);
  QFETCH(bool, cancelError);
  QFETCH(bool, result);
  ScriptedDialogs backend;  // empty queues: every dialog is cancelled
  RecordingPrinter printer;
  CommonDialog dlg(backend);
  dlg.cancelError = cancelError;
  // A name set beforehand lets the test check that a cancel leaves fileName untouched.
  dlg.fileName = QStringLiteral("before.nek");
  // The current folder is recorded so the test can prove that a cancel does not move it.
  const QString cwd = QDir::currentPath();
  bool ok = false;
  if (operation == QLatin1String("open")) ok = dlg.showOpen();
  else if (operation == QLatin1String("save")) ok = dlg.showSave();
  else if (operation == QLatin1String("font")) ok = dlg.showFont();
  else ok = dlg.showPrinter(printer);
  QCOMPARE(ok, result);
  QCOMPARE(dlg.fileName, QStringLiteral("before.nek"));
  QCOMPARE(QDir::currentPath(), cwd);
  // Each show call must ask the backend exactly once, and the recorded kind equals the operation's
  // name.
  QCOMPARE(backend.asked.size(), 1);
  QCOMPARE(backend.asked[0].kind, operation == QLatin1String("printer") ? QStringLiteral("printer") : operation);
}

// Uses a folder whose name is not ASCII. The chosen path is the single queued answer, so showOpen
// succeeds. Afterwards fileName must hold that path with native separators, and the process's
// current folder must be the chosen file's folder.
void CommonDialogTest::chosenFileMovesTheCurrentFolder() {
  QTemporaryDir tmp;
  QDir(tmp.path()).mkdir(QStringLiteral("クラス"));
  const QString chosen = QDir(tmp.path()).filePath(QStringLiteral("クラス/kanji.nek"));
  ScriptedDialogs backend;
  backend.fileAnswers << chosen;
  CommonDialog dlg(backend);
  dlg.cancelError = true;
  const QString before = QDir::currentPath();
  QVERIFY(dlg.showOpen());
  QCOMPARE(dlg.fileName, QDir::toNativeSeparators(chosen));
  QCOMPARE(QDir::currentPath(), QDir(tmp.path()).filePath(QStringLiteral("クラス")));
  // The current folder is process-wide, so it is restored for the test functions that run after
  // this one.
  QDir::setCurrent(before);
}

void CommonDialogTest::propertiesAreKeptAndShownToTheDialog() {
  ScriptedDialogs backend;
  QTemporaryDir tmp;
  // Two answers are queued: a path for the first showSave, then nullopt, which the second call
  // treats as a cancel. With cancelError set, that cancel returns false.
  backend.fileAnswers << QDir(tmp.path()).filePath(QStringLiteral("a.csv")) << std::nullopt;
  CommonDialog dlg(backend);
  dlg.cancelError = true;
  dlg.flags = dialogflags::SaveFile;
  dlg.filter = QStringLiteral("ﾌｧｲﾙ(*.csv)|*.csv");
  const QString before = QDir::currentPath();
  QVERIFY(dlg.showSave());
  QVERIFY(!dlg.showSave());
  // The second request still carries the filter text, and its title field holds the file chosen by
  // the first call. Properties set once on the dialog therefore last across calls. The recorded
  // flags are compared with a fixed number.
  QCOMPARE(backend.asked.size(), 2);
  QCOMPARE(backend.asked[1].kind, QStringLiteral("save"));
  QCOMPARE(backend.asked[1].text, QStringLiteral("ﾌｧｲﾙ(*.csv)|*.csv"));
  QCOMPARE(backend.asked[1].flags, 2054);
  QCOMPARE(backend.asked[1].title, QDir::toNativeSeparators(QDir(tmp.path()).filePath(QStringLiteral("a.csv"))));
  // Restored because the accepted save may have moved the current folder.
  QDir::setCurrent(before);
}

// The first answer is accepted and copied into dlg.font. The second answer, nullopt, is a cancel:
// showFont returns false, yet dlg.font keeps the earlier choice, colour included.
void CommonDialogTest::fontChoiceIsKeptOnCancelWithoutError() {
  ScriptedDialogs backend;
  FontChoice red;
  red.name = QStringLiteral("ＭＳ ゴシック");
  red.size = 20;
  red.strikeout = true;
  red.color = 0xFFFF0000;
  backend.fontAnswers << red << std::nullopt;
  CommonDialog dlg(backend);
  dlg.cancelError = true;
  dlg.flags = dialogflags::Font;
  QVERIFY(dlg.showFont());
  QCOMPARE(dlg.font.name, red.name);
  QVERIFY(!dlg.showFont());
  QCOMPARE(dlg.font.color, 0xFFFF0000u);
  QCOMPARE(backend.asked[0].flags, 259);
}

// qtNameFilters turns the program's "description(pattern)|pattern" text into Qt name filters. It
// keeps one entry per description and puts a space before the parenthesised pattern. Empty text
// gives an empty list.
void CommonDialogTest::qtFiltersFromTheProgramsFilterText() {
  QCOMPARE(qtNameFilters(QStringLiteral("nekﾌｧｲﾙ(*.nek)|*.nek")), QStringList{QStringLiteral("nekﾌｧｲﾙ (*.nek)")});
  QCOMPARE(qtNameFilters(QStringLiteral("ﾌｧｲﾙ(*.csv)|*.csv")), QStringList{QStringLiteral("ﾌｧｲﾙ (*.csv)")});
  QCOMPARE(qtNameFilters(QString()), QStringList{});
}

QTEST_MAIN(CommonDialogTest)
#include "test_commondialog.moc"
