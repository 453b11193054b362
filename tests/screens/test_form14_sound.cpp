// The study screen's sounds over the real Qt Multimedia devices, with missing,
// damaged and real wave files: the devices are asked to open, rewind, play
// and close the right files at the right moments, and the drill goes on to
// its result and grade whatever the files hold or the machine can play.

#include <QAction>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/qtsound.h"
#include "questionbank/mondairecord.h"
#include "screens/form14.h"
#include "screens/form3.h"
#include "support/harness.h"

using namespace neka;
using neka::test::Harness;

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

void type(QWidget* w, const QString& text) {
  QInputMethodEvent e(QString(), {});
  e.setCommitString(text);
  QCoreApplication::sendEvent(w, &e);
}

const QStringList kSounds{"seikaik.wav", "matigai.wav", "taihenk.wav", "yokuk.wav", "mousukosik.wav"};

}  // namespace

class TestForm14Sound : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void drillGoesOn_data();
  void drillGoesOn();
};

void TestForm14Sound::drillGoesOn_data() {
  QTest::addColumn<QByteArray>("contents");  // empty: no file at all
  QTest::newRow("missing") << QByteArray();
  QTest::newRow("damaged") << QByteArray("RIFF not really a wave");
  QTest::newRow("wave") << waveBytes(800);
}

void TestForm14Sound::drillGoesOn() {
  QFETCH(QByteArray, contents);
  Harness h;
  QtSoundSystem qt;
  RecordingSoundSystem seam(&qt);
  h.services.sounds = &seam;
  for (const QString& name : kSounds)
    if (!contents.isEmpty()) neka::test::writeFile(h.path(name), contents);
  QByteArray set;
  for (int i = 1; i <= 2; ++i) {
    MondaiRecord r;
    r.mondaibango = QString::number(i);
    r.mondaibun = QStringLiteral("問題%1").arg(i);
    r.kaitou = QStringLiteral("答%1").arg(i);
    r.zukeifile = QStringLiteral("clrt.jpg");
    set += r.toBytes();
  }
  neka::test::writeFile(h.path(QStringLiteral("a.nek")), set);

  QElapsedTimer clock;
  clock.start();
  h.screens->openStudy(2);
  Form14* f = h.screens->form14();
  QStringList expected;
  for (const QString& name : kSounds) expected << QStringLiteral("open ") + name;
  QCOMPARE(seam.log, expected);

  h.dialogs.fileAnswers << h.path(QStringLiteral("a.nek"));
  f->mnuopene->trigger();
  type(f->Text3, QStringLiteral("答1"));
  f->Command1->click();
  QCOMPARE(f->Text5->text(), QStringLiteral("正解です"));
  f->next->trigger();
  type(f->Text3, QStringLiteral("違う"));
  f->Command1->click();
  QCOMPARE(f->Text5->text(), QStringLiteral("誤りです"));
  QTest::qWait(50);  // a sound that loads in the background has its turn
  f->Text8->setText(QStringLiteral("3"));
  f->Text9->setText(QStringLiteral("山田"));
  f->mnukekka->trigger();
  expected << "prev seikaik.wav" << "play seikaik.wav" << "prev matigai.wav" << "play matigai.wav"
           << "prev mousukosik.wav" << "play mousukosik.wav";
  QCOMPARE(seam.log, expected);

  // The drill went on to its result and the grade record.
  Form3* result = h.screens->form3();
  QVERIFY(result);
  QCOMPARE(result->List1->count(), 4);
  QVERIFY(result->List1->item(0)->text().contains(QStringLiteral("得点 50点")));
  QCOMPARE(result->List1->item(3)->text(), QStringLiteral("もう少しがんばりましょう！"));
  QCOMPARE(QFileInfo(h.path(QStringLiteral("seiseki"))).size(), qint64(3 * 80));
  QCOMPARE(h.dialogs.messages(), QStringList());

  // Played again and again, each restarts from the beginning; then closed.
  for (int i = 0; i < 3; ++i) f->seikaiplay();
  f->taihenplay();
  f->yokuplay();
  QVERIFY(f->close());
  for (int i = 0; i < 3; ++i) expected << "prev seikaik.wav" << "play seikaik.wav";
  expected << "prev taihenk.wav" << "play taihenk.wav" << "prev yokuk.wav" << "play yokuk.wav";
  for (const QString& name : kSounds) expected << QStringLiteral("close ") + name;
  QCOMPARE(seam.log, expected);
  // No sound made the screen wait for it.
  QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_MAIN(TestForm14Sound)
#include "test_form14_sound.moc"
