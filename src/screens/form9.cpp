#include "screens/form9.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QStatusBar>

#include "grades/gradefile.h"
#include "grades/gradereports.h"
#include "platform/appfolders.h"
#include "platform/memory.h"
#include "screens/filechooserpanel.h"
#include "screens/form1.h"
#include "screens/form2.h"

namespace neka {

Form9::Form9(Screens& screens) : Form(screens, QStringLiteral("Form9"), QStringLiteral("成績"), 6600, 4200) {
  panel = new FileChooserPanel(client());
  panel->move(twips(120), twips(180));
  Drive1 = panel->Drive1;
  Dir1 = panel->Dir1;
  File1 = panel->File1;
  txttargetfile = panel->txttargetfile;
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
  sv().dialogs->messageBox(
      QStringLiteral("成績ファイル「%1」を読めませんでした。\nファイルの一覧から成績ファイル（%2）を選んでください。")
          .arg(path, gradeFileName()),
      QStringLiteral("成績"));
  return false;
}

void Form9::unload() {
  // Hidden now, deleted once this handler has returned; the menu beneath
  // takes over.
  hide();
  deleteLater();
}

void Form9::seisekigamenh_Click() {
  if (!readChosenFile()) return;
  unload();
  Screens& s = screens();
  Module1& mod = m();
  Services& services = sv();
  Form1* list = s.loadForm1();
  list->addLines(gradereports::listLines(mod.grades));
  list->showCentred();
  // The list is always written to the application folder as well, or to the
  // user's data folder when the program's folder cannot take a file or the
  // program is installed (never into a system bin folder); the list then
  // says where the file went.
  const QString folder = writableAppFolder(services.appDir, services.soundDir, services.userDataDir);
  const QString csv = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("seisekiex.csv")));
  QString error;
  const bool written = gradereports::writeCsv(csv, mod.grades, &error);
  if (written && folder != services.appDir) {
    list->statusBar()->showMessage(QStringLiteral("成績一覧のCSVファイルを「%1」に保存しました。").arg(csv));
    list->statusBar()->setToolTip(csv);
    list->statusBar()->show();
  }
  // The list holds its own lines: the table is not needed any more.
  releaseGrades(mod);
  if (!written)
    services.dialogs->messageBox(
        QStringLiteral("成績一覧のCSVファイルを「%1」に書き込めませんでした（%2）。\n"
                       "前のCSVファイルはそのまま残っています。画面の成績一覧はそのまま使えます。")
            .arg(csv, error),
        QStringLiteral("成績"));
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
