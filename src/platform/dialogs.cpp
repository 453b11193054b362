/*
 * Records every request in asked, then answers from the front of the matching queue, or with a
 * fixed default when that queue is empty. qtNameFilters turns a pipe-separated filter into Qt name
 * filters.
 */
#include "platform/dialogs.h"

namespace neka {

bool ScriptedDialogs::messageBox(const QString& text, const QString& title) {
  asked.append({QStringLiteral("message"), text, title, 0});
  return messageAnswers.isEmpty() ? true : messageAnswers.takeFirst();
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& initial) {
  asked.append({QStringLiteral("input"), prompt, title, 0});
  if (inputAnswers.isEmpty()) return initial;
  // A queued nullopt stands for Cancel and gives an empty text, as the backend contract says.
  return inputAnswers.takeFirst().value_or(QString());
}

std::optional<QString> ScriptedDialogs::fileDialog(const FileDialogRequest& request) {
  asked.append({request.kind == FileDialogKind::Open ? QStringLiteral("open") : QStringLiteral("save"),
                request.filter, request.fileName, request.flags});
  if (fileAnswers.isEmpty()) return std::nullopt;
  return fileAnswers.takeFirst();
}

std::optional<FontChoice> ScriptedDialogs::fontDialog(int flags) {
  asked.append({QStringLiteral("font"), {}, {}, flags});
  if (fontAnswers.isEmpty()) return std::nullopt;
  return fontAnswers.takeFirst();
}

bool ScriptedDialogs::printerSetup(Printer&, int flags) {
  asked.append({QStringLiteral("printer"), {}, {}, flags});
  // An empty queue cancels the setup, and the printer itself is never touched.
  return printerAnswers.isEmpty() ? false : printerAnswers.takeFirst();
}

QStringList ScriptedDialogs::messages() const {
  QStringList out;
  for (const Asked& a : asked)
    if (a.kind == QStringLiteral("message")) out << a.text;
  return out;
}

QStringList qtNameFilters(const QString& filter) {
  QStringList out;
  const QStringList parts = filter.split(QLatin1Char('|'));
  // Parts come in label and pattern pairs; an odd last part is ignored.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString label = parts[i];
    const QString pattern = parts[i + 1];
    const int paren = label.indexOf(QLatin1Char('('));
    // The label is cut before its parenthesis and the pattern's semicolons become spaces:
    // "Text(*.txt)|*.txt;*.csv" gives "Text (*.txt *.csv)".
    if (paren > 0) label = label.left(paren);
    out << label + QStringLiteral(" (") + QString(pattern).replace(QLatin1Char(';'), QLatin1Char(' ')) + QStringLiteral(")");
  }
  return out;
}

}  // namespace neka
