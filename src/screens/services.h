#pragma once
// What the screens need from the platform, handed in by main() or a test.

#include <QString>
#include <functional>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace neka {

struct Services {
  DialogBackend* dialogs = nullptr;
  SoundSystem* sounds = nullptr;
  Printer* printer = nullptr;
  Clock* clock = nullptr;
  Random* random = nullptr;
  QString appDir;  // the application folder: the folder of the executable
  // The folder of the sound files; empty: the application folder.
  QString soundDir;
  // The user's own data folder, where the files the program writes of its
  // own accord go when the application folder cannot take them; empty: no
  // such fallback.
  QString userDataDir;
  // Ends the program at once (no further screen events).  Set by main();
  // tests record the call.
  std::function<void()> quit;
};

}  // namespace neka
