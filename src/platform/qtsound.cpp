#include "platform/qtsound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace neka {
namespace {

class QtSoundDevice final : public SoundDevice {
 public:
  void open(const QString& path) override {
    close();
    // A missing or unreadable file, or a machine without a sound output,
    // leaves the device silent.
    if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) return;
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(path));
  }
  void prev() override {
    if (effect_) effect_->stop();
  }
  void play() override {
    if (!effect_ || effect_->status() == QSoundEffect::Error) return;
    // Playing again starts the sound from its beginning.
    if (effect_->isPlaying()) effect_->stop();
    effect_->play();
  }
  void close() override { effect_.reset(); }

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

std::unique_ptr<SoundDevice> QtSoundSystem::createDevice() { return std::make_unique<QtSoundDevice>(); }

}  // namespace neka
