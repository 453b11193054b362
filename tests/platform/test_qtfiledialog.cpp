// Qt's own dialogs in Japan's locale: the file dialog lists sizes and dates
// as a Japanese desktop does, whatever the environment's language.

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/qtdialogs.h"

using namespace neka;

class TestQtFileDialog : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void japaneseLocale();
  void sizesAndDatesInTheList();
  void columnsShowWholeTexts();
};

// Making a QtDialogs must be enough to set the default locale to Japanese in Japan.
void TestQtFileDialog::japaneseLocale() {
  QtDialogs dialogs;
  QCOMPARE(QLocale().language(), QLocale::Japanese);
  QCOMPARE(QLocale().territory(), QLocale::Japan);
}

void TestQtFileDialog::sizesAndDatesInTheList() {
  QTemporaryDir tmp;
  const QString old = QDir::currentPath();
  // The lambda looks the files up in tmp, so the current folder is set there and restored
  // afterwards.
  QDir::setCurrent(tmp.path());
  // 300 bytes are below one kilobyte and shown in bytes. 5000 bytes are 5000 / 1024 ≈ 4.88 KB.
  for (const auto& [name, size] : {std::pair{"small.nek", 300}, std::pair{"large.nek", 5000}}) {
    QFile f(tmp.filePath(QString::fromLatin1(name)));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
  }
  QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("folder")));

  QtDialogs dialogs;
  QString small, large, date, folderSize;
  QDateTime modified;
  QLocale dialogLocale;
  // The lambda has no context object and runs once the file dialog's modal loop has started.
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    dialogLocale = dlg->locale();
    auto* files = dlg->findChild<QFileSystemModel*>();
    // The dialog may show a proxy model over the file system model. Indexes from the source model
    // are mapped through it when it exists.
    QAbstractItemModel* shown = dlg->proxyModel() ? static_cast<QAbstractItemModel*>(dlg->proxyModel()) : files;
    const auto row = [&](const QString& name) {
      const QModelIndex source = files->index(tmp.filePath(name));
      return dlg->proxyModel() ? dlg->proxyModel()->mapFromSource(source) : source;
    };
    (void)QTest::qWaitFor([&] { return files->index(tmp.filePath(QStringLiteral("large.nek"))).isValid() &&
                                 !shown->data(row(QStringLiteral("large.nek")).siblingAtColumn(1)).toString().isEmpty(); },
                    5000);
    small = shown->data(row(QStringLiteral("small.nek")).siblingAtColumn(1)).toString();
    large = shown->data(row(QStringLiteral("large.nek")).siblingAtColumn(1)).toString();
    date = shown->data(row(QStringLiteral("small.nek")).siblingAtColumn(3)).toString();
    // A folder's size column stays empty.
    folderSize = shown->data(row(QStringLiteral("folder")).siblingAtColumn(1)).toString();
    // The modification time comes from the model, so the expected date text is built from the same
    // value.
    modified = files->lastModified(files->index(tmp.filePath(QStringLiteral("small.nek"))));
    dlg->reject();
  });
  FileDialogRequest r;
  r.kind = FileDialogKind::Open;
  r.filter = QStringLiteral("nekﾌｧｲﾙ(*.nek)|*.nek");
  r.flags = 0x1800;
  // The lambda rejects the dialog, so fileDialog reports false.
  QVERIFY(!dialogs.fileDialog(r));
  QDir::setCurrent(old);

  QCOMPARE(dialogLocale.language(), QLocale::Japanese);
  QCOMPARE(small, QStringLiteral("300 バイト"));
  QCOMPARE(large, QStringLiteral("4.88 KB"));
  QVERIFY(folderSize.isEmpty());
  QVERIFY(modified.isValid());
  // Year first, as in 2026/12/13 9:05.
  QCOMPARE(date, QLocale(QLocale::Japanese, QLocale::Japan).toString(modified, QLocale::ShortFormat));
  // The year must come first and be followed by a slash.
  QVERIFY2(date.startsWith(QString::number(modified.date().year()) + QLatin1Char('/')), qPrintable(date));
}

// Sizes, types and dates of pictures and question files are shown whole, not
// cut to "421... KB" or "JP...像", and all on view beside the names.
void TestQtFileDialog::columnsShowWholeTexts() {
  QTemporaryDir tmp;
  const QString old = QDir::currentPath();
  QDir::setCurrent(tmp.path());
  const QStringList names = {QStringLiteral("kawa.bmp"), QStringLiteral("chizu.jpg"), QStringLiteral("kanji.nek"),
                             QStringLiteral("questions.csv")};
  for (const QString& name : names) {
    QFile f(tmp.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The first bytes of each kind, so the type is told as on a real folder.
    if (name.endsWith(QLatin1String(".bmp"))) f.write("BM");
    if (name.endsWith(QLatin1String(".jpg"))) f.write("\xFF\xD8\xFF\xE0");
    // Each file has 432054 bytes of padding, and the type bytes make it a few bytes more. 432054 /
    // 1024 ≈ 421.9 KB, which is long enough to be cut in a narrow column.
    f.write(QByteArray(432054, ' '));
  }
  QtDialogs dialogs;
  QStringList cut;
  int checked = 0;
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    // The detail list inside the file dialog is found by its object name.
    auto* list = dlg->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list) return;
    QAbstractItemModel* shown = list->model();
    (void)QTest::qWaitFor([&] { return shown->rowCount(list->rootIndex()) == names.size() &&
                                 !shown->index(0, 1, list->rootIndex()).data().toString().isEmpty(); },
                          5000);
    // Every column on view beside the names, without scrolling sideways.
    const auto allColumns = [&] {
      int need = 0;
      // Sums the widths of the name, size, type and date sections and compares them with the
      // visible width of the list.
      for (int c = 0; c <= 3; ++c) need += list->header()->sectionSize(c);
      return need <= list->viewport()->width();
    };
    // Section sizes may settle after the rows appear, so the check is polled for up to 2 seconds.
    if (!QTest::qWaitFor(allColumns, 2000)) cut << QStringLiteral("columns wider than the list");
    const QFontMetrics fm(list->font());
    for (int r = 0; r < shown->rowCount(list->rootIndex()); ++r)
      for (int c = 1; c <= 3; ++c) {
        const QString text = shown->index(r, c, list->rootIndex()).data().toString();
        ++checked;
        // A text counts as cut when its width plus an 8-pixel margin exceeds its column's section.
        if (fm.horizontalAdvance(text) + 8 > list->header()->sectionSize(c)) cut << text;
      }
    dlg->reject();
  });
  FileDialogRequest r;
  r.kind = FileDialogKind::Open;
  QVERIFY(!dialogs.fileDialog(r));
  QDir::setCurrent(old);
  // Three cells must have been checked for every file. Otherwise a lambda that never found the
  // dialog would pass by checking nothing.
  QCOMPARE(checked, names.size() * 3);
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestQtFileDialog)
#include "test_qtfiledialog.moc"
