/*
 * Copies a question file without its trailing blank records. Command1_Click reads the file chosen
 * in the panel into the module's question table, hides the screen and asks for a new name.
 * filenewsavespdell then runs the save dialog, and FileSavespdell asks for the last record number
 * and writes records up to it. sourceRecords_ carries the number of records read in the first step
 * over to the write.
 */
#include "screens/form8.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "questionbank/blankdelete.h"
#include "questionbank/wholefile.h"
#include "screens/filechooserpanel.h"

namespace neka {

Form8::Form8(Screens& screens)
    : FileChooserForm(screens, QStringLiteral("Form8"), QStringLiteral("空白レコード削除"), 6600, 4800) {
  newPanel();
  CommonDialog1 = std::make_unique<CommonDialog>(*sv().dialogs);
  Command1 = addButton("Command1", QStringLiteral("空白レコード削除実行"), 3600, 4080, 2775, 495);
  connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
}

Form8::~Form8() = default;

void Form8::newPanel() {
  placePanel(120, 120);
  panel->show();
}

void Form8::Command1_Click() {
  Module1& mod = m();
  mod.currentRecord = 1;
  const QString source = panel->targetfilepath();
  const QString folder = Dir1->path();
  const QChar sep = QDir::separator();
  // The folder ends with exactly one separator: "q" gets one added, and "q" already followed by a
  // separator is kept as it is.
  mod.questionFolder = folder + (folder.endsWith(sep) ? QString() : QString(sep));
  // A file that cannot be read, or one too long for the question table,
  // stops here with the screen still open; the table is left as it was.
  if (const std::optional<WholeFileRefusal> refused = readWholeQuestionFile(mod, source, &sourceRecords_)) {
    sv().dialogs->messageBox(refused->message + QStringLiteral("\n何も書き込んでいません。"),
                             QStringLiteral("空白レコード削除"));
    return;
  }
  // The screen closes; it stays loaded (hidden) with a fresh panel, and
  // shows the new file's path as its title when it is opened again.
  hide();
  newPanel();
  sv().dialogs->messageBox(QStringLiteral("新しいファイル名を入力してください。"), QStringLiteral("メッセージ"));
  filenewsavespdell();
}

void Form8::filenewsavespdell() {
  CommonDialog1->cancelError = true;
  CommonDialog1->flags = dialogflags::SaveFile;
  CommonDialog1->filter = QStringLiteral("ﾌｧｲﾙ(*.nek)|*.nek");
  // Cancel makes showSave return false, and nothing is written.
  if (!CommonDialog1->showSave()) return;
  m().questionFilePath = CommonDialog1->fileName;
  // The title shows the chosen path even when the write that follows fails.
  setWindowTitle(m().questionFilePath);
  if (!FileSavespdell(m().questionFilePath)) return;
  // The path is cleared only after a successful write; after a refusal or failure it stays set.
  m().questionFilePath.clear();
}

bool Form8::FileSavespdell(const QString& path) {
  const QString entry = sv().dialogs->inputBox(QStringLiteral("最終レコード番号の入力"),
                                               QStringLiteral("最終レコード番号(データが入っている最後の番号）を入力"),
                                               QStringLiteral("0"));
  const std::optional<int> last = blankdelete::lastRecordNumber(entry);
  // An entry that yields no number writes nothing and shows no message here.
  if (!last) return false;
  // A number above the table's last record is refused before anything is written.
  if (*last > QuestionTable::kLast) {
    sv().dialogs->messageBox(QStringLiteral("最終レコード番号 %1 は大きすぎます。何も書き込んでいません。\n"
                                            "問題ファイルのレコードは %2 番までです。")
                                 .arg(*last)
                                 .arg(QuestionTable::kLast),
                             QStringLiteral("空白レコード削除"));
    return false;
  }
  QString error;
  // On failure, error receives the reason shown in the message.
  if (!blankdelete::writeFirstRecords(m().table, sourceRecords_, *last, path, &error)) {
    sv().dialogs->messageBox(QStringLiteral("ファイル「%1」に書き込めませんでした（%2）。\n"
                                            "「%1」は書き換えていません。")
                                 .arg(path, error),
                             QStringLiteral("空白レコード削除"));
    return false;
  }
  sv().dialogs->messageBox(QStringLiteral("空白レコードを削除しました。「ＯＫ」をクリックしてください。"),
                           QStringLiteral("確認メッセージ"));
  return true;
}

}  // namespace neka
