// NEKA: a Japanese-language drill program for classrooms.

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <QTime>

#include <csignal>

#include "platform/clock.h"
#include "platform/qtdialogs.h"
#include "platform/qtprinter.h"
#include "platform/qtsound.h"
#include "platform/random.h"
#include "questionbank/module1.h"
#include "screens/form.h"
#include "screens/screens.h"

int main(int argc, char** argv) {
  // A file-size limit makes a write fail (and the program says so) instead
  // of killing the program with the grade half written.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("NEKA"));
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
  // Ending the program: leave the event loop at once; no screen event runs after it.
  services.quit = [] { QCoreApplication::exit(0); };

  neka::Screens screens(module1, services);
  screens.start();
  return app.exec();
}
