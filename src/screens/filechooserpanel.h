#pragma once
// The file chooser panel of the grades, print and blank-record screens: a
// drive list, a folder list, a file list and a name box, kept in step by
// three handlers.  The host builds the full path of the chosen file with
// targetfilepath().
//
// Where there are no drive letters the drive list offers the mounted
// volumes, the root first.  The folder list shows the subfolders of its
// folder and ".." to go up; opening one (double click or Enter) moves there.

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace neka {

// Drive list: the volumes of the machine; one of them is current.
class DriveListBox : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveListBox(QWidget* parent = nullptr);
  // Root path of the current volume (ends with the separator).
  QString drive() const;
  // Makes the volume holding `path` current, without raising a change.
  void showVolumeOf(const QString& path);
};

// Folder list: the current folder's subfolders, and ".." below a root.
class DirListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit DirListBox(QWidget* parent = nullptr);
  // The current folder, in native form: a root ends with the separator,
  // every other folder ends without one.
  QString path() const { return path_; }
  // Moves to a folder; raises pathChanged when the path changes.  A folder
  // that cannot be read is still moved to and lists nothing.
  void setPath(const QString& path);
 Q_SIGNALS:
  void pathChanged();

 private:
  void refresh();
  void open(QListWidgetItem* item);
  QString path_;
};

// File list: every file of one folder (no name pattern).
class FileListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit FileListBox(QWidget* parent = nullptr);
  QString path() const { return path_; }
  void setPath(const QString& path);
  // Name of the selected file, or empty.
  QString fileName() const;

 private:
  QString path_;
};

class FileChooserPanel : public QWidget {
  Q_OBJECT
 public:
  explicit FileChooserPanel(QWidget* parent = nullptr);

  // Size of the panel in twips; hosts place it with placeTwips().
  static constexpr int kWidthTwips = 6360, kHeightTwips = 3840;

  DriveListBox* Drive1;
  DirListBox* Dir1;
  FileListBox* File1;
  QLineEdit* txttargetfile;

  // Folder path, a separator unless the path already ends in one, then the
  // text of the name box unchanged.  The file list is not consulted.
  QString targetfilepath() const;

 public Q_SLOTS:
  void Drive1_Change();  // the folder list moves to the drive chosen
  void Dir1_Change();    // the file list shows the folder list's folder
  void File1_Click();    // the name box takes the selected file's name

 private:
  QLabel* pathLabel_;
};

}  // namespace neka
