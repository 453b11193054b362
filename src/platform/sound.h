#pragma once
// Wave-audio devices: open a wave file by name, rewind to its start, play
// without waiting, close.  A device whose file is missing or unreadable, or a
// machine without audio, stays silent; nothing fails.

#include <QString>
#include <QStringList>
#include <memory>

namespace neka {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  virtual void open(const QString& path) = 0;
  virtual void prev() = 0;  // back to the start of the sound
  virtual void play() = 0;  // returns at once
  virtual void close() = 0;
};

class SoundSystem {
 public:
  virtual ~SoundSystem() = default;
  virtual std::unique_ptr<SoundDevice> createDevice() = 0;
};

// Records what was asked of its devices, one line a command:
// "open <file name>", "prev <file name>", "play <file name>", "close <file name>".
// Given another sound system, its devices also pass every command on to that
// system's devices, so the real ones can be watched at work.
class RecordingSoundSystem final : public SoundSystem {
 public:
  explicit RecordingSoundSystem(SoundSystem* passOnTo = nullptr) : passOnTo_(passOnTo) {}
  std::unique_ptr<SoundDevice> createDevice() override;
  QStringList log;
  // The file names of the sounds played, in order.
  QStringList played() const;

 private:
  SoundSystem* passOnTo_;
};

}  // namespace neka
