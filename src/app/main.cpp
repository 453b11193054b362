// NEKA: a Japanese-language drill program for classrooms.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QLibraryInfo>
#include <QTranslator>
#include <QTime>

#include <csignal>

#include "platform/appfolders.h"
#include "platform/clock.h"
#include "platform/qtdialogs.h"
#include "platform/qtprinter.h"
#include "platform/qtsound.h"
#include "platform/random.h"
#include "questionbank/module1.h"
#include "screens/form.h"
#include "screens/screens.h"

#ifndef NEKA_VERSION
#define NEKA_VERSION "0"
#endif

namespace {

void describeProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("NEKA"));
  QCoreApplication::setApplicationVersion(QStringLiteral(NEKA_VERSION));
}

// The program takes no arguments of its own; --help and --version answer on
// the terminal.  Qt's own options (-platform, -display, ...) are taken by
// QApplication before this.
void parseCommandLine(const QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("NEKA: 教室向けの問題演習ソフト (a drill program for classrooms).\n"
                     "Starts with the main menu; it takes no files or options of its own.\n"
                     "See neka(1) and neka-tool(1)."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(app);
}

// --help and --version must answer without a display, so they are handled
// before the window system is opened.
bool asksForTextOnly(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray a(argv[i]);
    if (a == "--") break;
    if (a == "-h" || a == "--help" || a == "-?" || a == "--help-all" || a == "-v" || a == "--version") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit makes a write fail (and the program says so) instead
  // of killing the program with the grade half written.
  std::signal(SIGXFSZ, SIG_IGN);
  if (asksForTextOnly(argc, argv)) {
    QCoreApplication text(argc, argv);
    describeProgram();
    parseCommandLine(text);  // prints and exits
    return 0;
  }
  QApplication app(argc, argv);
  describeProgram();
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.neka.Neka"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/neka/neka-256.png")));
  parseCommandLine(app);
  neka::installFontSubstitutions();
  // Qt's own dialogs (files, fonts, printer) speak Japanese like the rest.
  QTranslator qtJapanese;
  if (qtJapanese.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtJapanese);

  neka::Module1 module1;
  neka::QtDialogs dialogs;
  neka::QtSoundSystem sounds;
  neka::QtPrinter printer;
  neka::SystemClock clock;
  neka::MixingRandom random(static_cast<std::uint64_t>(QTime::currentTime().msecsSinceStartOfDay()) * 2654435761u);

  neka::Services services;
  services.dialogs = &dialogs;
  services.sounds = &sounds;
  services.printer = &printer;
  services.clock = &clock;
  services.random = &random;
  services.appDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
  services.soundDir = neka::soundFolder(services.appDir);
  services.userDataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  // Ending the program: leave the event loop at once; no screen event runs after it.
  services.quit = [] { QCoreApplication::exit(0); };

  neka::Screens screens(module1, services);
  screens.start();
  return app.exec();
}
