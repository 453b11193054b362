// The study screen's sound devices over Qt Multimedia: a missing, damaged or
// real wave file, played again and again, never fails or blocks.

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qtsound.h"

using namespace neka;

namespace {

// A short mono 16-bit PCM wave file.
QByteArray waveBytes(int samples) {
  QByteArray data;
  QDataStream s(&data, QIODevice::WriteOnly);
  s.setByteOrder(QDataStream::LittleEndian);
  const quint32 dataSize = quint32(samples) * 2;
  s.writeRawData("RIFF", 4);
  s << quint32(36 + dataSize);
  s.writeRawData("WAVEfmt ", 8);
  s << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
  s.writeRawData("data", 4);
  s << dataSize;
  for (int i = 0; i < samples; ++i) s << qint16((i % 16) < 8 ? 3000 : -3000);
  return data;
}

}  // namespace

class TestForm14Sound : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void devicesNeverFail_data();
  void devicesNeverFail();
};

void TestForm14Sound::devicesNeverFail_data() {
  QTest::addColumn<QByteArray>("contents");  // empty: no file at all
  QTest::newRow("missing") << QByteArray();
  QTest::newRow("damaged") << QByteArray("RIFF not really a wave");
  QTest::newRow("wave") << waveBytes(800);
}

void TestForm14Sound::devicesNeverFail() {
  QFETCH(QByteArray, contents);
  QTemporaryDir tmp;
  const QString path = tmp.filePath(QStringLiteral("seikaik.wav"));
  if (!contents.isEmpty()) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents);
  }
  QtSoundSystem sounds;
  std::unique_ptr<SoundDevice> d = sounds.createDevice();
  d->open(path);
  QTest::qWait(50);  // the file loads in the background
  for (int i = 0; i < 3; ++i) {
    d->prev();
    d->play();
  }
  d->play();  // played again without prev
  QTest::qWait(20);
  d->close();
  d->prev();
  d->play();  // a closed device stays silent
  d->close();
}

QTEST_MAIN(TestForm14Sound)
#include "test_form14_sound.moc"
