// Where a figure is looked for: the folder, the name without its blanks, and
// a name that differs from the file on disk only in letter case.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "study/figurelookup.h"

using namespace neka;

class TestFigureLookup : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void letterCase_data();
  void letterCase();
};

void TestFigureLookup::letterCase_data() {
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("expected");  // file name found; the field's name when none is
  QTest::newRow("exact") << QStringList{"fig.jpg"} << "fig.jpg" << "fig.jpg";
  QTest::newRow("exact with blanks") << QStringList{"fig.jpg"} << "fig.jpg   " << "fig.jpg";
  QTest::newRow("upper on disk") << QStringList{"FIG.JPG"} << "fig.jpg" << "FIG.JPG";
  QTest::newRow("mixed in field") << QStringList{"chizu1.jpg"} << "Chizu1.JPG  " << "chizu1.jpg";
  QTest::newRow("exact wins over others") << QStringList{"Fig.jpg", "fig.jpg"} << "fig.jpg" << "fig.jpg";
  QTest::newRow("two candidates: none") << QStringList{"Fig.jpg", "FIG.jpg"} << "fig.jpg" << "fig.jpg";
  QTest::newRow("missing") << QStringList{"other.jpg"} << "fig.jpg" << "fig.jpg";
  QTest::newRow("folder of that name is no file") << QStringList{"FIG.JPG/"} << "fig.jpg" << "fig.jpg";
}

void TestFigureLookup::letterCase() {
  QFETCH(QStringList, files);
  QFETCH(QString, field);
  QFETCH(QString, expected);
  QTemporaryDir tmp;
  QDir dir(tmp.path());
  for (const QString& f : files) {
    if (f.endsWith(QLatin1Char('/'))) {
      dir.mkdir(f.chopped(1));
      continue;
    }
    QFile file(dir.filePath(f));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  // In the question folder...
  QCOMPARE(figurePath(tmp.path() + QDir::separator(), field), dir.filePath(expected));
  // ...and in the current folder when no question folder is set.
  const QString old = QDir::currentPath();
  QDir::setCurrent(tmp.path());
  QCOMPARE(figurePath(QString(), field), QDir(QDir::currentPath()).filePath(expected));
  QDir::setCurrent(old);
}

QTEST_GUILESS_MAIN(TestFigureLookup)
#include "test_figurelookup.moc"
