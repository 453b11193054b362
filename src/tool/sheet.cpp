#include "tool/sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "platform/qtprinter.h"
#include "printing/questionsheets.h"
#include "screens/form.h"

namespace neka::tool {
namespace {

void say(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit() + '\n';
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

const char kUsage[] =
    "使い方: neka-tool sheet 問題ファイル.nek --answers|--test -o 出力.pdf\n"
    "  --answers  解答つきの問題用紙（問題解答印刷と同じ）\n"
    "  --test     テスト用紙（問題印刷と同じ）";

int usage(const QString& why) {
  say(QStringLiteral("neka-tool sheet: ") + why);
  say(QString::fromUtf8(kUsage));
  return 2;
}

}  // namespace

int runSheet(int argc, char* argv[]) {
  // The sheet needs fonts but no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  installFontSubstitutions();

  QString input, output, kind;
  const QStringList args = app.arguments().mid(2);
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
      std::printf("%s\n", kUsage);
      return 0;
    }
    if (a == QLatin1String("--answers") || a == QLatin1String("--test")) {
      if (!kind.isEmpty()) return usage(QStringLiteral("--answers と --test はどちらか一つだけ指定してください。"));
      kind = a;
    } else if (a == QLatin1String("-o")) {
      if (i + 1 >= args.size()) return usage(QStringLiteral("-o のあとに出力する PDF ファイルを指定してください。"));
      output = args[++i];
    } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
      return usage(QStringLiteral("知らないオプション「%1」です。").arg(a));
    } else {
      if (!input.isEmpty()) return usage(QStringLiteral("問題ファイルは一つだけ指定してください。"));
      input = a;
    }
  }
  if (input.isEmpty()) return usage(QStringLiteral("問題ファイルを指定してください。"));
  if (kind.isEmpty()) return usage(QStringLiteral("--answers か --test を指定してください。"));
  if (output.isEmpty() || output == QLatin1String("-"))
    return usage(QStringLiteral("-o で出力する PDF ファイルを指定してください。"));

  const QString path = QDir::toNativeSeparators(QFileInfo(input).absoluteFilePath());
  const auto print = [&](const QString& pdf) {
    Module1 m;
    QtPrinter printer;
    printer.setPdfOutput(pdf);
    return kind == QLatin1String("--answers") ? kaitouprint(m, printer, path) : mondaiprint(m, printer, path);
  };
  const auto cannotWrite = [&](const QString& why) {
    say(QStringLiteral("neka-tool sheet: 「%1」に書き込めません（%2）。").arg(output, why));
    return 1;
  };

  const QFileInfo given(output);
  if (given.isDir()) return cannotWrite(QStringLiteral("フォルダーです"));
  // Only a regular file is replaced; a device or a pipe (/dev/stdout into a
  // pipe) is written into directly.
  if (given.exists() && !given.isFile()) {
    const SheetResult r = print(output);
    if (!r.ok()) say(QStringLiteral("neka-tool sheet: ") + r.message);
    return r.ok() ? 0 : 1;
  }

  // The PDF is written beside its target (the file a link points to) and
  // moved over it only when complete, so a sheet that fails leaves no
  // output file, and an earlier one as it was.
  const QFileInfo target(given.exists() ? given.canonicalFilePath() : given.absoluteFilePath());
  QTemporaryFile partial(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
  if (!partial.open()) return cannotWrite(partial.errorString());
  partial.close();
  // An ordinary file for the user, not the temporary file's owner-only mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(QFile::encodeName(partial.fileName()).constData(), 0666 & ~mask);

  const SheetResult r = print(partial.fileName());
  if (!r.ok()) {
    say(QStringLiteral("neka-tool sheet: ") + r.message);
    return 1;
  }
  if (std::rename(QFile::encodeName(partial.fileName()).constData(),
                  QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
    return cannotWrite(QString::fromLocal8Bit(std::strerror(errno)));
  partial.setAutoRemove(false);
  return 0;
}

}  // namespace neka::tool
