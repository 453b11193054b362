/*
 * Builds the file chooser from a drive list of mounted volumes, a folder list, a file list and a
 * name box. Choosing a drive sets the folder list's path. A change of path raises pathChanged,
 * whose handler refills the file list, shows the folder's volume without signalling and updates
 * the path label. A click or a keyboard selection in the file list copies the name into the box,
 * and targetfilepath() joins the folder and that text. Paths pass through nativeFolder, so
 * comparisons see one spelling.
 */
#include "screens/filechooserpanel.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStorageInfo>

#include "screens/accessible.h"
#include "screens/twips.h"

namespace neka {
namespace {

// A folder in native form: a root keeps its trailing separator, any other
// folder has none.
QString nativeFolder(const QString& path) {
  // cleanPath removes ".", ".." and doubled or trailing separators, so "/a/b/../c/" becomes
  // "/a/c".
  const QString abs = QDir::cleanPath(QDir(path).absolutePath());
  QString out = QDir::toNativeSeparators(abs);
  const QChar sep = QDir::separator();
  // A root keeps its separator: "C:" becomes "C:\" and "/" stays "/".
  if (QDir(abs).isRoot()) {
    if (!out.endsWith(sep)) out += sep;
  } else {
    while (out.size() > 1 && out.endsWith(sep)) out.chop(1);
  }
  return out;
}

const QString kUp = QStringLiteral("..");

}  // namespace

// ---------------------------------------------------------------- drives

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
  // Only valid, ready volumes whose root is a folder are listed.
  QStringList roots;
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady() && QFileInfo(v.rootPath()).isDir()) roots << nativeFolder(v.rootPath());
  // Several mounts can report the same root, and each root appears once.
  roots.removeDuplicates();
  // The remaining roots follow in case-insensitive order.
  std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
    const QString system = nativeFolder(QDir::rootPath());
    if ((a == system) != (b == system)) return a == system;  // the root first
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  // Each item's data is its root path, which drive() returns and showVolumeOf() searches for.
  for (const QString& r : roots) addItem(r, r);
  showVolumeOf(QDir::currentPath());
}

QString DriveListBox::drive() const { return currentData().toString(); }

void DriveListBox::showVolumeOf(const QString& path) {
  // The blocker stops currentIndexChanged, so a call from Dir1_Change does not send the folder
  // list back to the volume root.
  const QString root = nativeFolder(QStorageInfo(path).rootPath());
  const QSignalBlocker block(this);
  int i = findData(root);
  // A volume missing from the list, such as one mounted later, is appended so it can still be
  // shown.
  if (i < 0) {
    addItem(root, root);
    i = count() - 1;
  }
  setCurrentIndex(i);
}

// ---------------------------------------------------------------- folders

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
  // itemActivated covers both a double click and Enter.
  connect(this, &QListWidget::itemActivated, this, &DirListBox::open);
}

void DirListBox::setPath(const QString& path) {
  const QString p = nativeFolder(path);
  // Paths are compared after normalising, so another spelling of the same folder raises no
  // pathChanged, but the list is still refreshed.
  const bool changed = p != path_;
  path_ = p;
  refresh();
  if (changed) Q_EMIT pathChanged();
}

void DirListBox::refresh() {
  clear();
  const QDir dir(path_);
  // A root has no "..", since there is nowhere to go up.
  if (!dir.isRoot()) addItem(kUp);
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    addItem(name);
}

void DirListBox::open(QListWidgetItem* item) {
  if (!item) return;
  QDir dir(path_);
  if (item->text() == kUp) {
    // cdUp fails when the parent cannot be entered, and the folder then stays as it is.
    if (!dir.cdUp()) return;
    setPath(dir.absolutePath());
  } else {
    setPath(dir.absoluteFilePath(item->text()));
  }
}

// ---------------------------------------------------------------- files

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {}

void FileListBox::setPath(const QString& path) {
  path_ = nativeFolder(path);
  clear();
  // QDir::Files lists no folders and, without QDir::Hidden, no hidden files.
  addItems(QDir(path_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString FileListBox::fileName() const {
  const QList<QListWidgetItem*> sel = selectedItems();
  return sel.isEmpty() ? QString() : sel.constFirst()->text();
}

// ---------------------------------------------------------------- panel

FileChooserPanel::FileChooserPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FileChooserPanel"));
  // The size is fixed, so hosts can place the panel by kWidthTwips and kHeightTwips.
  setFixedSize(twips(kWidthTwips), twips(kHeightTwips));

  Drive1 = new DriveListBox(this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  // The left column (0 to 3000 twips) holds the drives, the path and the folders, and the right
  // column from 3240 holds the name box and the files.
  placeTwips(Drive1, 0, 0, 3000, 330);

  pathLabel_ = new QLabel(this);
  pathLabel_->setObjectName(QStringLiteral("Dir1Path"));
  placeTwips(pathLabel_, 0, 375, 3000, 255);

  Dir1 = new DirListBox(this);
  Dir1->setObjectName(QStringLiteral("Dir1"));
  placeTwips(Dir1, 0, 660, 3000, 3180);

  txttargetfile = new QLineEdit(this);
  txttargetfile->setObjectName(QStringLiteral("txttargetfile"));
  placeTwips(txttargetfile, 3240, 0, 3120, 330);

  File1 = new FileListBox(this);
  File1->setObjectName(QStringLiteral("File1"));
  placeTwips(File1, 3240, 375, 3120, 3465);

  // No labels on the panel: each list names itself for screen readers.  A
  // combo box is announced by its label, so the drive list gets one that
  // is never shown.
  nameControl(Drive1, QStringLiteral("ドライブ"));
  auto* driveLabel = new QLabel(QStringLiteral("ドライブ"), this);
  driveLabel->setObjectName(QStringLiteral("Drive1Label"));
  driveLabel->hide();
  nameFromLabel(driveLabel, Drive1);
  nameControl(Dir1, QStringLiteral("フォルダー"));
  nameControl(File1, QStringLiteral("ファイル"));
  nameControl(txttargetfile, QStringLiteral("ファイル名"));
  pathLabel_->setAccessibleDescription(QStringLiteral("現在のフォルダー"));

  connect(Drive1, &QComboBox::currentIndexChanged, this, &FileChooserPanel::Drive1_Change);
  connect(Dir1, &DirListBox::pathChanged, this, &FileChooserPanel::Dir1_Change);
  // A click fills the name box every time, also on the file already
  // selected after the name was edited; moving the selection with the keys
  // fills it too.
  connect(File1, &QListWidget::itemClicked, this, &FileChooserPanel::File1_Click);
  // The box is filled only when a file is selected, so clearing the list on a folder change leaves
  // its text alone.
  connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
    if (!File1->fileName().isEmpty()) File1_Click();
  });

  // A panel starts in the process's current folder with an empty name box.
  Dir1->setPath(QDir::currentPath());
  // Called directly, so the file list, drive list and label are filled whether or not setPath
  // raised pathChanged.
  Dir1_Change();
}

// When the drive root is already the current path, setPath raises nothing and the file list stays.
void FileChooserPanel::Drive1_Change() { Dir1->setPath(Drive1->drive()); }

void FileChooserPanel::Dir1_Change() {
  File1->setPath(Dir1->path());
  // Keeps the drive list on the folder's volume, for example after ".." leaves a mounted volume.
  Drive1->showVolumeOf(Dir1->path());
  pathLabel_->setToolTip(Dir1->path());
  // The end of the path stays visible because the text is elided on the left, and the tooltip
  // keeps the whole path.
  pathLabel_->setText(pathLabel_->fontMetrics().elidedText(Dir1->path(), Qt::ElideLeft, pathLabel_->width()));
}

// With nothing selected the box is emptied.
void FileChooserPanel::File1_Click() { txttargetfile->setText(File1->fileName()); }

QString FileChooserPanel::targetfilepath() const {
  const QString folder = Dir1->path();
  const QChar sep = QDir::separator();
  // "C:\" and "a.nek" give "C:\a.nek", and "D:\work" gives "D:\work\a.nek". An empty box yields
  // the folder and a separator.
  return folder + (folder.endsWith(sep) ? QString() : QString(sep)) + txttargetfile->text();
}

}  // namespace neka
