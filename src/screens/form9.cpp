#include "screens/form9.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>


#include "grades/gradefile.h"
#include "grades/gradereports.h"
#include "platform/appfolders.h"
#include "platform/memory.h"
#include "screens/filechooserpanel.h"
#include "screens/form1.h"
#include "screens/form2.h"

namespace neka {

Form9::Form9(Screens& screens)
    : FileChooserForm(screens, QStringLiteral("Form9"), QStringLiteral("成績"), 6600, 4200) {
  placePanel(120, 180);
  CommonDialog1 = std::make_unique<CommonDialog>(*sv().dialogs);

  seisekigamenh = addMenuAction("seisekigamenh", QStringLiteral("成績画面表示"));
  seisekiinsatu = addMenuAction("seisekiinsatu", QStringLiteral("成績印刷"));
  seisekifile = addMenuAction("seisekifile", QStringLiteral("ファイル出力（CSV形式）"));
  connect(seisekigamenh, &QAction::triggered, this, &Form9::seisekigamenh_Click);
  connect(seisekiinsatu, &QAction::triggered, this, &Form9::seisekiinsatu_Click);
  connect(seisekifile, &QAction::triggered, this, &Form9::seisekifile_Click);
}

Form9::~Form9() = default;

void Form9::closeEvent(QCloseEvent* event) {
  releaseGrades(m());
  Form::closeEvent(event);
}

void Form9::releaseGrades(Module1& mod) {
  // The grade table lives only while the grades screen is open: a large
  // grade file's table is not kept for the rest of the run.
  mod.grades = GradeTable{};
  returnFreedMemory();
}

bool Form9::readChosenFile() {
  const QString path = panel->targetfilepath();
  QString error;
  if (readGradeTable(path, m().grades, &error)) return true;
  cannotRead(path);
  return false;
}

void Form9::cannotRead(const QString& path) {
  sv().dialogs->messageBox(
      QStringLiteral("成績ファイル「%1」を読めませんでした。\nファイルの一覧から成績ファイル（%2）を選んでください。")
          .arg(path, gradeFileName()),
      QStringLiteral("成績"));
}

void Form9::unload() {
  // Hidden now, deleted once this handler has returned; the menu beneath
  // takes over.
  hide();
  deleteLater();
}

void Form9::seisekigamenh_Click() {
  // The list is built straight from the file, a run of never-written records
  // as one run of equal lines; the grade table is filled again for the CSV
  // once the list is on screen.
  QList<gradereports::ListRun> runs{gradereports::ListRun{gradereports::listHeading(), 1}};
  const QString path = panel->targetfilepath();
  QString readError;
  if (!forEachGradeRun(
          path, [&](const SeisekiRecord& rec, qsizetype count) { runs << gradereports::listRun(rec, count); },
          &readError)) {
    cannotRead(path);
    return;
  }
  unload();
  releaseGrades(m());  // a table an earlier command of this screen read
  Screens& s = screens();
  Services& services = sv();
  Form1* list = s.loadForm1();
  list->addLines(runs);
  list->showCentred();
  // The list is always written to the application folder as well, or to the
  // user's data folder when the program's folder cannot take a file or the
  // program is installed (never into a system bin folder); the list then
  // says where the file went.
  const QString folder = writableAppFolder(services.appDir, services.soundDir, services.userDataDir);
  const QString csv = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("seisekiex.csv")));
  // The list shows first; the file (13 MB for the largest grade file) is
  // written from the event loop right after, from the table read then.
  QPointer<Form1> shown(list);
  QTimer::singleShot(0, &s, [path, shown, folder, csv, &services] {
    GradeTable table;
    QString error;
    bool written = readGradeTable(path, table, &error);
    if (written) {
      gradereports::listRuns(table);  // every name gets its extra blank
      written = gradereports::writeCsv(csv, table, &error);
    }
    table = GradeTable{};
    returnFreedMemory();
    if (written && folder != services.appDir && shown) {
      shown->statusBar()->showMessage(QStringLiteral("成績一覧のCSVファイルを「%1」に保存しました。").arg(csv));
      shown->statusBar()->setToolTip(csv);
      shown->statusBar()->show();
    }
    if (!written)
      services.dialogs->messageBox(
          QStringLiteral("成績一覧のCSVファイルを「%1」に書き込めませんでした（%2）。\n"
                         "前のCSVファイルはそのまま残っています。画面の成績一覧はそのまま使えます。")
              .arg(csv, error),
          QStringLiteral("成績"));
  });
}

void Form9::seisekiinsatu_Click() {
  if (!readChosenFile()) return;
  // The screen closes as the table prints; a printout that cannot start
  // brings it back with the message instead of closing as if it had printed.
  hide();
  Printer& printer = *sv().printer;
  printer.setFontName(QStringLiteral("ＭＳ 明朝"));
  printer.setFontSize(12);
  const QStringList lines = gradereports::printLines(m().grades);
  releaseGrades(m());
  for (const QString& line : lines) printer.printLine(line);
  if (printer.endDoc()) {
    unload();
    return;
  }
  showCentred();
  sv().dialogs->messageBox(printFailedText(printer), printFailedTitle());
}

void Form9::seisekifile_Click() {
  if (!readChosenFile()) return;
  csvsavedialog();
}

void Form9::csvsavedialog() {
  CommonDialog1->cancelError = true;
  CommonDialog1->flags = dialogflags::SaveFile;
  CommonDialog1->filter = QStringLiteral("ﾌｧｲﾙ(*.csv)|*.csv");
  if (!CommonDialog1->showSave()) return;
  m().questionFilePath = CommonDialog1->fileName;
  screens().loadForm2()->setWindowTitle(m().questionFilePath);
  if (!seisekicsvwrite(m().questionFilePath)) return;
  m().questionFilePath.clear();
}

bool Form9::seisekicsvwrite(const QString& path) { return gradereports::writeCsv(path, m().grades); }

}  // namespace neka
