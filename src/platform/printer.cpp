/*
 * Keeps the recording printer's finished documents, builds the failure message, and ends a
 * document so that any failure reaches the user through one message box.
 */
#include "platform/printer.h"

#include <QStringList>

#include "platform/dialogs.h"

namespace neka {

QStringList RecordingPrinter::lastTexts() const {
  QStringList out;
  if (documents.isEmpty()) return out;
  for (const Line& l : documents.last()) out << l.text;
  return out;
}

bool RecordingPrinter::endDoc() {
  // A failing document is dropped and counted, and lastError then holds the reason shown in the
  // failure message.
  if (failing) {
    current.clear();
    ++failedDocuments;
    error_ = QStringLiteral("使えるプリンタがありません。");
    return false;
  }
  documents.append(current);
  current.clear();
  error_.clear();
  return true;
}

QString printFailedTitle() { return QStringLiteral("印刷できませんでした"); }

QString printFailedText(const Printer& printer) {
  QString text = QStringLiteral("印刷を開始できませんでした。何も印刷されていません。\n");
  const QString why = printer.lastError();
  // The reason line appears only when the printer gave one.
  if (!why.isEmpty()) text += why + QLatin1Char('\n');
  text += QStringLiteral("印刷画面の「プリンタ設定」（学習画面では「印刷設定」）で、使えるプリンタか"
                         "「PDF ファイルに出力」を選んでから、もう一度印刷してください。");
  return text;
}

bool endDocOrSay(Printer& printer, DialogBackend& dialogs) {
  if (printer.endDoc()) return true;
  dialogs.messageBox(printFailedText(printer), printFailedTitle());
  return false;
}

}  // namespace neka
