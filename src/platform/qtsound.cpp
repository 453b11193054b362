#include "platform/qtsound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace neka {
namespace {

class QtSoundDevice final : public SoundDevice {
 public:
  void open(const QString& path) override {
    close();
    // A missing or unreadable file leaves the device silent.
    if (!QFileInfo(path).isReadable()) return;
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(path));
  }
  void prev() override {
    if (effect_) effect_->stop();
  }
  void play() override {
    if (effect_ && effect_->status() != QSoundEffect::Error) effect_->play();
  }
  void close() override { effect_.reset(); }

 private:
  std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

std::unique_ptr<SoundDevice> QtSoundSystem::createDevice() { return std::make_unique<QtSoundDevice>(); }

}  // namespace neka
