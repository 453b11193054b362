/*
 * Wraps each device so that every command first appends a line to the recording system's shared
 * log and is then forwarded to the inner device, if any. played() filters that log afterwards.
 * Devices hold the log by reference, so they must not outlive their system.
 */
#include "platform/sound.h"

#include <QFileInfo>

namespace neka {
namespace {

class RecordingDevice final : public SoundDevice {
 public:
  RecordingDevice(QStringList& log, std::unique_ptr<SoundDevice> inner) : log_(log), inner_(std::move(inner)) {}
  void open(const QString& path) override {
    // Only the file-name part is kept, so log lines do not depend on the folder. Commands sent
    // before open() log an empty name.
    name_ = QFileInfo(path).fileName();
    log_ << QStringLiteral("open ") + name_;
    if (inner_) inner_->open(path);
  }
  void prev() override {
    log_ << QStringLiteral("prev ") + name_;
    if (inner_) inner_->prev();
  }
  void play() override {
    log_ << QStringLiteral("play ") + name_;
    if (inner_) inner_->play();
  }
  void close() override {
    log_ << QStringLiteral("close ") + name_;
    if (inner_) inner_->close();
  }

 private:
  QStringList& log_;
  std::unique_ptr<SoundDevice> inner_;
  QString name_;
};

}  // namespace

std::unique_ptr<SoundDevice> RecordingSoundSystem::createDevice() {
  return std::make_unique<RecordingDevice>(log, passOnTo_ ? passOnTo_->createDevice() : nullptr);
}

QStringList RecordingSoundSystem::played() const {
  QStringList out;
  for (const QString& l : log)
    if (l.startsWith(QStringLiteral("play "))) out << l.mid(5);
  return out;
}

}  // namespace neka
