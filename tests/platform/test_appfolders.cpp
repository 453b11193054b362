// Where the program finds its sounds (beside itself, or installed in
// share/neka) and where it writes its own files (its folder, else the
// user's data folder).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

#include "platform/appfolders.h"
#include "support/files.h"

using namespace neka;
using neka::test::writeFile;

namespace {

QString native(const QString& p) { return QDir::toNativeSeparators(QDir::cleanPath(p)); }

void makeSounds(const QString& dir) {
  QVERIFY(QDir().mkpath(dir));
  writeFile(QDir(dir).filePath(QStringLiteral("seikaik.wav")), "RIFF");
}

}  // namespace

class TestAppFolders : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // No system data folder of this machine may answer.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_->filePath(QStringLiteral("nohome"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir_->filePath(QStringLiteral("nodirs"))));
  }
  void cleanup() { dir_.reset(); }

  void soundsBesideTheProgram() {
    // A build tree: the program and its sounds in one folder, even when an
    // installed copy would also be found.
    const QString bin = native(dir_->filePath(QStringLiteral("build")));
    makeSounds(bin);
    makeSounds(dir_->filePath(QStringLiteral("share/neka")));
    QCOMPARE(soundFolder(bin), bin);
  }

  void soundsOfTheInstalledLayout() {
    QCOMPARE(installedDataRelative(), QStringLiteral("../share/neka"));
    const QString prefix = dir_->filePath(QStringLiteral("usr"));
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/bin")));
    makeSounds(prefix + QStringLiteral("/share/neka"));
    QCOMPARE(soundFolder(native(prefix + QStringLiteral("/bin"))), native(prefix + QStringLiteral("/share/neka")));
  }

  void soundsInASystemDataFolder() {
    // The program alone somewhere (a symbolic link resolved elsewhere, a
    // copied binary): the data folders of the system are searched.
    const QString bin = native(dir_->filePath(QStringLiteral("opt/bin")));
    QVERIFY(QDir().mkpath(bin));
    const QString data = dir_->filePath(QStringLiteral("xdg"));
    makeSounds(data + QStringLiteral("/neka"));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir_->filePath(QStringLiteral("nodirs")) + QLatin1Char(':') + data));
    QCOMPARE(soundFolder(bin), native(data + QStringLiteral("/neka")));
  }

  void noSoundsAnywhere() {
    const QString bin = native(dir_->filePath(QStringLiteral("lonely")));
    QVERIFY(QDir().mkpath(bin));
    QCOMPARE(soundFolder(bin), bin);
  }

  void writableProgramFolderIsUsed() {
    const QString bin = native(dir_->path());
    const QString user = dir_->filePath(QStringLiteral("user/NEKA"));
    QVERIFY(folderWritable(bin));
    QCOMPARE(writableAppFolder(bin, bin, user), bin);
    QVERIFY(!QFileInfo::exists(user));  // nothing made where nothing goes
    // The probe leaves nothing behind.
    QCOMPARE(QDir(bin).entryList(QDir::Files | QDir::Hidden).size(), 0);
  }

  void unwritableProgramFolderFallsBackToTheUserFolder_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("a file where the folder should be") << "file";
    if (geteuid() != 0) QTest::newRow("read-only folder") << "readonly";  // root ignores modes
  }
  void unwritableProgramFolderFallsBackToTheUserFolder() {
    QFETCH(QString, kind);
    QString bin = dir_->filePath(QStringLiteral("usr/bin"));
    if (kind == QLatin1String("file")) {
      QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("usr"))));
      writeFile(bin, "x");
    } else if (kind == QLatin1String("readonly")) {
      QVERIFY(QDir().mkpath(bin));
      QVERIFY(QFile::setPermissions(bin, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString user = dir_->filePath(QStringLiteral("home/.local/share/NEKA"));
    QVERIFY(!folderWritable(bin));
    QCOMPARE(writableAppFolder(native(bin), QString(), user), native(user));
    QVERIFY(QFileInfo(user).isDir());  // made for the file to come
    if (kind == QLatin1String("readonly")) QFile::setPermissions(bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void installedProgramNeverWritesIntoItsBinFolder_data() {
    QTest::addColumn<QString>("soundsAt");  // relative to the temporary folder; empty: none found
    QTest::addColumn<bool>("installed");
    QTest::newRow("sounds beside the program (a build tree)") << "usr/bin" << false;
    QTest::newRow("no sounds anywhere") << "" << false;
    QTest::newRow("sounds in the installed data folder") << "usr/share/neka" << true;
    QTest::newRow("sounds in a system data folder") << "xdg/neka" << true;
  }
  void installedProgramNeverWritesIntoItsBinFolder() {
    // As root, /usr/bin takes a file: the program's folder is writable here too.
    QFETCH(QString, soundsAt);
    QFETCH(bool, installed);
    const QString bin = native(dir_->filePath(QStringLiteral("usr/bin")));
    QVERIFY(QDir().mkpath(bin));
    if (!soundsAt.isEmpty()) makeSounds(dir_->filePath(soundsAt));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir_->filePath(QStringLiteral("xdg"))));
    const QString sounds = soundFolder(bin);
    QCOMPARE(installedProgram(bin, sounds), installed);
    const QString user = dir_->filePath(QStringLiteral("home/.local/share/NEKA"));
    QCOMPARE(writableAppFolder(bin, sounds, user), installed ? native(user) : bin);
    QCOMPARE(QFileInfo(user).isDir(), installed);
    QStringList inBin = QDir(bin).entryList(QDir::Files | QDir::Hidden);
    inBin.removeAll(QStringLiteral("seikaik.wav"));
    QCOMPARE(inBin, QStringList());  // not even the probe: the folder is not tried
    // Without a user folder the program folder is all there is.
    QCOMPARE(writableAppFolder(bin, sounds, QString()), bin);
  }

  void noUserFolderKeepsTheProgramFolder() {
    const QString bin = native(dir_->filePath(QStringLiteral("missing")));
    QCOMPARE(writableAppFolder(bin, QString(), QString()), bin);
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(TestAppFolders)
#include "test_appfolders.moc"
