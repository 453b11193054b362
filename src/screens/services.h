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
  // Ends the program at once (no further screen events).  Set by main();
  // tests record the call.
  std::function<void()> quit;
};

}  // namespace neka
