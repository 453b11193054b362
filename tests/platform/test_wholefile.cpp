// Files written whole (exports, "seisekiex.csv", neka-tool's outputs) and
// inputs read whole with a size limit.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

#include "platform/wholefile.h"
#include "support/filesizelimit.h"
#include "support/files.h"

using namespace neka;
using neka::test::readFile;
using neka::test::writeFile;

// The tests share one temporary folder for the whole run; init empties it before each test, so
// othersThan reports only files that the test just run left behind.
class TestWholeFile : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Files in the folder other than `keep`: left-over temporary files.
  QStringList othersThan(const QString& keep) const {
    // Hidden and system entries are listed too, so a left-over temporary file whose name starts
    // with a dot is still caught.
    QStringList names = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(keep);
    return names;
  }

 private Q_SLOTS:
  void init() {
    for (const QString& n : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)) QFile::remove(path(n));
  }

  void replacesARegularFileWhole() {
    const QString p = path("out.csv");
    QVERIFY(writeFileWhole(p, "first"));
    QCOMPARE(readFile(p), QByteArray("first"));
    // Other users get read but not write access here, and the check after the second write expects
    // exactly that pair to survive the replacement.
    QVERIFY(QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    QVERIFY(writeFileWhole(p, "second, longer"));
    QCOMPARE(readFile(p), QByteArray("second, longer"));
    // The file keeps its permissions.
    QCOMPARE(QFileInfo(p).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), QFileDevice::ReadOther);
    QVERIFY(othersThan("out.csv").isEmpty());
  }

  void aFailedWriteLeavesThePreviousFile() {
    // A file-size limit cuts the new contents short, as a full disk does.
    const QString p = path("keep.csv");
    writeFile(p, "previous contents");
    QString reason;
    bool ok = true;
    {
      // The limit holds only inside these braces, so the reads and the folder listing below run
      // without it; 1000 bytes against a 100-byte limit makes the write fail partway.
      test::FileSizeLimit limit(100);
      QVERIFY(limit.ok());
      ok = writeFileWhole(p, QByteArray(1000, 'x'), &reason);
    }
    QVERIFY(!ok);
    QCOMPARE(readFile(p), QByteArray("previous contents"));
    QVERIFY2(reason.contains(QStringLiteral("上限")), qPrintable(reason));
    QVERIFY(othersThan("keep.csv").isEmpty());
  }

  void folderAndMissingFolderFail() {
    QString reason;
    QVERIFY(!writeFileWhole(dir_.path(), "x", &reason));
    QVERIFY(!reason.isEmpty());
    QVERIFY(!writeFileWhole(path("no/such/x.csv"), "x", &reason));
    QVERIFY(!reason.isEmpty());
  }

  void aDeviceIsWrittenIntoNotReplaced() {
    QString reason;
    // /dev/full opens but refuses every byte written to it; the stat afterwards shows it is still
    // a character device, so the failed write went into the device rather than replacing it with a
    // regular file.
    QVERIFY(writeFileWhole(QStringLiteral("/dev/null"), "discarded", &reason));
    QVERIFY(!writeFileWhole(QStringLiteral("/dev/full"), "no room", &reason));
    QVERIFY2(reason.contains(QStringLiteral("空き")), qPrintable(reason));
    struct stat st {};
    QCOMPARE(::stat("/dev/full", &st), 0);
    QVERIFY(S_ISCHR(st.st_mode));
  }

  void aFifoIsWrittenIntoNotReplaced() {
    const QString p = path("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
    QByteArray got;
    // Opening a FIFO for writing blocks until a reader opens it, so this thread must be reading
    // before writeFileWhole can finish.
    QThread* reader = QThread::create([&] {
      QFile f(p);
      if (f.open(QIODevice::ReadOnly)) got = f.readAll();
    });
    reader->start();
    QVERIFY(writeFileWhole(p, "through the pipe"));
    QVERIFY(reader->wait(10000));
    delete reader;
    QCOMPARE(got, QByteArray("through the pipe"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(p).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
  }

  void readingStopsAtTheLimit() {
    QByteArray bytes("x");
    // /dev/zero never ends, so only the limit stops the read; bytes starts as "x" to show that a
    // refused read leaves it empty.
    QCOMPARE(readFileLimited(QStringLiteral("/dev/zero"), 1000000, bytes), ReadProblem::TooLarge);
    QVERIFY(bytes.isEmpty());
    const QString big = path("big");
    {
      QFile f(big);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // A 2,000,001-byte file is one byte over the limit, while the 2,000,000-byte file below
      // passes, so a file exactly at the limit is accepted.
      QVERIFY(f.resize(2000001));
    }
    QCOMPARE(readFileLimited(big, 2000000, bytes), ReadProblem::TooLarge);
    writeFile(big, QByteArray(2000000, 'a'));
    QCOMPARE(readFileLimited(big, 2000000, bytes), ReadProblem::None);
    QCOMPARE(bytes.size(), 2000000);
    QCOMPARE(readFileLimited(path("missing"), 10, bytes), ReadProblem::Missing);
    QVERIFY(!QFile::exists(path("missing")));
    QCOMPARE(readFileLimited(dir_.path(), 10, bytes), ReadProblem::Folder);
  }
};

QTEST_APPLESS_MAIN(TestWholeFile)
#include "test_wholefile.moc"
