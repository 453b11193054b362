#pragma once
// Wave-audio devices over Qt Multimedia's QSoundEffect.

#include "platform/sound.h"

namespace neka {

class QtSoundSystem final : public SoundSystem {
 public:
  std::unique_ptr<SoundDevice> createDevice() override;
};

}  // namespace neka
