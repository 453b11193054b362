#include "platform/sound.h"

#include <QFileInfo>

namespace neka {
namespace {

class RecordingDevice final : public SoundDevice {
 public:
  explicit RecordingDevice(QStringList& log) : log_(log) {}
  void open(const QString& path) override {
    name_ = QFileInfo(path).fileName();
    log_ << QStringLiteral("open ") + name_;
  }
  void prev() override { log_ << QStringLiteral("prev ") + name_; }
  void play() override { log_ << QStringLiteral("play ") + name_; }
  void close() override { log_ << QStringLiteral("close ") + name_; }

 private:
  QStringList& log_;
  QString name_;
};

}  // namespace

std::unique_ptr<SoundDevice> RecordingSoundSystem::createDevice() { return std::make_unique<RecordingDevice>(log); }

QStringList RecordingSoundSystem::played() const {
  QStringList out;
  for (const QString& l : log)
    if (l.startsWith(QStringLiteral("play "))) out << l.mid(5);
  return out;
}

}  // namespace neka
