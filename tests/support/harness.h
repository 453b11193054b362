#pragma once
// A fresh program for one test: its own Module1, scripted dialogs, a
// recording sound system and printer, a settable clock, a seeded random
// source, and a temporary folder that is the current folder and the
// application folder.

#include <QDir>
#include <QTemporaryDir>
#include <memory>

class QListWidget;
class QListView;

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "questionbank/module1.h"
#include "screens/screens.h"
#include "support/files.h"

namespace neka::test {

struct Harness {
  Harness();
  ~Harness();

  QTemporaryDir tmp;
  QString oldCwd;
  Module1 m;
  ScriptedDialogs dialogs;
  RecordingSoundSystem sounds;
  RecordingPrinter printer;
  FixedClock clock;
  std::uint64_t timerValue = 1;
  MixingRandom random;
  Services services;
  int quitCalls = 0;
  std::unique_ptr<Screens> screens;

  // Path of a file in the temporary folder.
  QString path(const QString& name) const { return QDir(tmp.path()).filePath(name); }
};

// Makes the first N question records with simple contents.
QByteArray questionFileBytes(int records);

// The texts of a list box, top to bottom.
QStringList listItems(const QListWidget* list);
// The lines of a model-backed list view.
QStringList listItems(const QListView* list);

}  // namespace neka::test
