// The file chooser panel: drive, folder and file lists in step, and the full
// path of the chosen file.

#include <QDir>
#include <QLineEdit>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include "screens/filechooserpanel.h"

using namespace neka;

namespace {

// Collects the item texts in row order, so whole lists can be compared.
QStringList texts(const QListWidget* l) {
  QStringList out;
  for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
  return out;
}

// Opening for writing creates an empty file; the file is closed when f goes out of scope.
void touch(const QString& path) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
}

// Emits itemActivated, as a double-click or Enter on the entry would, after checking that the name
// appears exactly once.
void openFolder(DirListBox* dir, const QString& name) {
  const QList<QListWidgetItem*> found = dir->findItems(name, Qt::MatchExactly);
  QCOMPARE(found.size(), 1);
  Q_EMIT dir->itemActivated(found.first());
}

}  // namespace

class TestPanel : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init();
  void cleanup();
  void startsInTheCurrentFolder();
  void path_data();
  void path();
  void clickedNameFollowsTheFolder();
  void clickAlwaysFillsTheName();
  void foldersUpAndDown();
  void driveMovesTheFolderList();

 private:
  // Created in init() and deleted in cleanup(), so each test gets a fresh folder.
  QTemporaryDir* tmp_ = nullptr;
  // The current folder from before init(), restored in cleanup().
  QString oldCwd_;
  QString folder_;  // native path of the temporary folder
};

// Before every test, builds the same layout (folders sub and Another, files seiseki, a.nek and
// b.csv, and inner.txt inside sub) and makes it the current folder.
void TestPanel::init() {
  tmp_ = new QTemporaryDir;
  oldCwd_ = QDir::currentPath();
  // canonicalPath resolves links in the temporary path, so the result matches the path the panel
  // reports for the current folder.
  folder_ = QDir::toNativeSeparators(QDir(tmp_->path()).canonicalPath());
  QDir(folder_).mkdir(QStringLiteral("sub"));
  QDir(folder_).mkdir(QStringLiteral("Another"));
  touch(QDir(folder_).filePath(QStringLiteral("seiseki")));
  touch(QDir(folder_).filePath(QStringLiteral("a.nek")));
  touch(QDir(folder_).filePath(QStringLiteral("b.csv")));
  touch(QDir(folder_).filePath(QStringLiteral("sub/inner.txt")));
  QDir::setCurrent(folder_);
}

// The old folder is made current first, so the temporary folder is no longer current when it is
// removed.
void TestPanel::cleanup() {
  QDir::setCurrent(oldCwd_);
  delete tmp_;
  tmp_ = nullptr;
}

void TestPanel::startsInTheCurrentFolder() {
  FileChooserPanel p;
  QCOMPARE(p.Drive1->objectName(), QStringLiteral("Drive1"));
  QCOMPARE(p.Dir1->objectName(), QStringLiteral("Dir1"));
  QCOMPARE(p.File1->objectName(), QStringLiteral("File1"));
  QCOMPARE(p.txttargetfile->objectName(), QStringLiteral("txttargetfile"));
  // A new panel opens on the current folder, which init() set.
  QCOMPARE(p.Dir1->path(), folder_);
  QCOMPARE(p.File1->path(), folder_);
  // Every file, whatever its extension; no folders.
  QCOMPARE(texts(p.File1), (QStringList{QStringLiteral("a.nek"), QStringLiteral("b.csv"), QStringLiteral("seiseki")}));
  QCOMPARE(texts(p.Dir1), (QStringList{QStringLiteral(".."), QStringLiteral("Another"), QStringLiteral("sub")}));
  QCOMPARE(p.txttargetfile->text(), QString());
  // The drive box shows the root of the volume that holds the folder.
  QCOMPARE(p.Drive1->drive(), QDir::toNativeSeparators(QStorageInfo(folder_).rootPath()));
  // With no name typed, the path is just the folder followed by one separator.
  QCOMPARE(p.targetfilepath(), folder_ + QDir::separator());
}

// In path(), the @ in expected is replaced by folder_; an empty folder column leaves the panel in
// the current folder.
void TestPanel::path_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("expected");
  const QString sep = QDir::separator();
  const QString root = QDir::toNativeSeparators(QDir::rootPath());
  // The root already ends in a separator, so the name follows it directly.
  QTest::newRow("root: no doubled separator") << root << "seiseki" << root + "seiseki";
  QTest::newRow("folder: one separator") << "" << "seiseki" << "@" + sep + "seiseki";
  QTest::newRow("typed name not in the list") << "" << "nothere.csv" << "@" + sep + "nothere.csv";
  QTest::newRow("name kept unchanged") << "" << " x y " << "@" + sep + " x y ";
  QTest::newRow("empty name") << "" << "" << "@" + sep;
}

void TestPanel::path() {
  QFETCH(QString, folder);
  QFETCH(QString, name);
  QFETCH(QString, expected);
  expected.replace(QLatin1Char('@'), folder_);
  FileChooserPanel p;
  if (!folder.isEmpty()) p.Dir1->setPath(folder);
  // Only the root row's folder path ends in a separator.
  QCOMPARE(p.Dir1->path().endsWith(QDir::separator()), !folder.isEmpty());
  p.txttargetfile->setText(name);
  // The typed text is used exactly as given: it is not checked against the list and not trimmed,
  // and an empty name leaves only the separator.
  QCOMPARE(p.targetfilepath(), expected);
}

void TestPanel::clickedNameFollowsTheFolder() {
  FileChooserPanel p;
  // Row 2 is seiseki, after a.nek and b.csv.
  p.File1->setCurrentRow(2);  // a click on "seiseki"
  QCOMPARE(p.txttargetfile->text(), QStringLiteral("seiseki"));
  // Another folder, no file clicked: the old name inside the new folder.
  openFolder(p.Dir1, QStringLiteral("sub"));
  const QString sub = folder_ + QDir::separator() + QStringLiteral("sub");
  QCOMPARE(p.Dir1->path(), sub);
  QCOMPARE(p.File1->path(), sub);
  QCOMPARE(texts(p.File1), QStringList{QStringLiteral("inner.txt")});
  QCOMPARE(p.txttargetfile->text(), QStringLiteral("seiseki"));
  // The name box is kept on the folder change, so the path points at sub/seiseki even though no
  // such file is in sub.
  QCOMPARE(p.targetfilepath(), sub + QDir::separator() + QStringLiteral("seiseki"));
  p.File1->setCurrentRow(0);
  QCOMPARE(p.targetfilepath(), sub + QDir::separator() + QStringLiteral("inner.txt"));
}

// A click on the file already selected fills the box again after the name
// was edited.
void TestPanel::clickAlwaysFillsTheName() {
  FileChooserPanel p;
  p.show();
  QVERIFY(QTest::qWaitForWindowExposed(&p));
  // Clicks the centre of a row; the panel is shown and exposed first so that the row has a place
  // on screen.
  const auto click = [&p](int row) {
    const QRect r = p.File1->visualItemRect(p.File1->item(row));
    QTest::mouseClick(p.File1->viewport(), Qt::LeftButton, {}, r.center());
  };
  click(2);
  QCOMPARE(p.txttargetfile->text(), QStringLiteral("seiseki"));
  p.txttargetfile->setText(QStringLiteral("seiseki.bak"));
  // Row 2 is already current, so the refill comes from the click itself, not from a change of row.
  click(2);
  QCOMPARE(p.txttargetfile->text(), QStringLiteral("seiseki"));
  p.txttargetfile->clear();
  click(2);
  QCOMPARE(p.txttargetfile->text(), QStringLiteral("seiseki"));
  click(0);
  QCOMPARE(p.txttargetfile->text(), QStringLiteral("a.nek"));
  // Moving with the keys fills it too.
  p.File1->setFocus();
  // Moving down from a.nek at row 0 reaches b.csv.
  QTest::keyClick(p.File1, Qt::Key_Down);
  QCOMPARE(p.txttargetfile->text(), QStringLiteral("b.csv"));
}

void TestPanel::foldersUpAndDown() {
  FileChooserPanel p;
  openFolder(p.Dir1, QStringLiteral("sub"));
  // sub holds only inner.txt, so its folder list contains nothing but "..".
  QCOMPARE(texts(p.Dir1), QStringList{QStringLiteral("..")});
  openFolder(p.Dir1, QStringLiteral(".."));
  QCOMPARE(p.Dir1->path(), folder_);
  QCOMPARE(p.File1->path(), folder_);
  // Up to the root, which has no "..".
  int guard = 0;
  // Climbs one level per pass until ".." is gone; guard stops the loop after 63 passes if the root
  // is never reached.
  while (p.Dir1->findItems(QStringLiteral(".."), Qt::MatchExactly).size() == 1 && ++guard < 64)
    openFolder(p.Dir1, QStringLiteral(".."));
  QCOMPARE(p.Dir1->path(), QDir::toNativeSeparators(QDir::rootPath()));
  // The root keeps its trailing separator, unlike the other folders compared above.
  QVERIFY(p.Dir1->path().endsWith(QDir::separator()));
}

void TestPanel::driveMovesTheFolderList() {
  FileChooserPanel p;
  QVERIFY(p.Drive1->count() >= 1);
  // The system root comes first.
  QCOMPARE(p.Drive1->itemData(0).toString(), QDir::toNativeSeparators(QDir::rootPath()));
  // Choosing a volume moves the folder list to its root, and the file list
  // follows; the name box keeps its text.
  p.txttargetfile->setText(QStringLiteral("seiseki"));
  // Picks the second volume when there is one and the first is current; otherwise picks the first.
  const int target = p.Drive1->count() > 1 && p.Drive1->currentIndex() == 0 ? 1 : 0;
  p.Drive1->setCurrentIndex(target);
  // If the chosen index was already current, no change is signalled and the folder list has not
  // moved, so the handler is called directly.
  if (p.Drive1->currentIndex() == target && p.Dir1->path() == folder_) p.Drive1_Change();
  const QString root = p.Drive1->itemData(target).toString();
  QCOMPARE(p.Dir1->path(), root);
  QCOMPARE(p.File1->path(), root);
  QCOMPARE(p.txttargetfile->text(), QStringLiteral("seiseki"));
  // A root such as / already ends in a separator; one is added before the name only when it does
  // not.
  const QString sep = root.endsWith(QDir::separator()) ? QString() : QString(QDir::separator());
  QCOMPARE(p.targetfilepath(), root + sep + QStringLiteral("seiseki"));
}

QTEST_MAIN(TestPanel)
#include "test_panel.moc"
