/*
 * Builds a fresh program for each test and offers small file and list helpers for checking it. The
 * constructor makes the temporary folder current, points every Services member at this harness's
 * own scripted or recording objects, and only then builds Screens, which takes the filled Module1
 * and Services. The destructor tears Screens down while the temporary folder is still current,
 * then restores the old folder. questionFileBytes, writeFile, readFile and listItems are free
 * functions that need no harness.
 */
#include "support/harness.h"

#include <QFile>
#include <QListWidget>
#include <QTest>

#include "questionbank/mondairecord.h"
#include "screens/form.h"

namespace neka::test {

// The random source is seeded with 12345 and reads its timer from timerValue, which each call
// advances by one (1, 2, 3, ...), so every run draws the same sequence.
Harness::Harness() : random(12345, [this] { return timerValue++; }) {
  installFontSubstitutions();
  oldCwd = QDir::currentPath();
  QDir::setCurrent(tmp.path());
  services.dialogs = &dialogs;
  services.sounds = &sounds;
  services.printer = &printer;
  services.clock = &clock;
  services.random = &random;
  services.appDir = QDir::toNativeSeparators(tmp.path());
  services.quit = [this] { ++quitCalls; };
  // Built last because Screens receives services and must see every pointer and the quit hook
  // already set.
  screens = std::make_unique<Screens>(m, services);
}

Harness::~Harness() {
  // Destroyed by hand before the folder is restored, so anything Screens does while closing
  // happens in the temporary folder.
  screens.reset();
  QDir::setCurrent(oldCwd);
}

// Record i gets mondaibango "i" and numbered question, answer and explanation texts, an empty
// betukaitou and clrt.jpg; zero records give an empty array.
QByteArray questionFileBytes(int records) {
  QByteArray out;
  for (int i = 1; i <= records; ++i) {
    MondaiRecord r;
    r.mondaibango = QString::number(i);
    r.mondaibun = QStringLiteral("問題%1").arg(i);
    r.kaitou = QStringLiteral("答%1").arg(i);
    r.betukaitou = QString();
    r.kaisetu = QStringLiteral("解説%1").arg(i);
    r.zukeifile = QStringLiteral("clrt.jpg");
    out += r.toBytes();
  }
  return out;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // On failure QVERIFY2 returns from this function, so the write is never tried.
  QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(QStringLiteral("cannot write ") + path));
  QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  // A missing file and an empty file both come back empty.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QStringList listItems(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

QStringList listItems(const QListView* list) {
  QStringList out;
  const QAbstractItemModel* model = list->model();
  // A view without a model gives an empty list; only column 0 is read.
  for (int i = 0; model && i < model->rowCount(); ++i) out << model->index(i, 0).data().toString();
  return out;
}

}  // namespace neka::test
