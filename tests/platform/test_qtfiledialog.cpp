// Qt's own dialogs in Japan's locale: the file dialog lists sizes and dates
// as a Japanese desktop does, whatever the environment's language.

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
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
};

void TestQtFileDialog::japaneseLocale() {
  QtDialogs dialogs;
  QCOMPARE(QLocale().language(), QLocale::Japanese);
  QCOMPARE(QLocale().territory(), QLocale::Japan);
}

void TestQtFileDialog::sizesAndDatesInTheList() {
  QTemporaryDir tmp;
  const QString old = QDir::currentPath();
  QDir::setCurrent(tmp.path());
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
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    dialogLocale = dlg->locale();
    auto* files = dlg->findChild<QFileSystemModel*>();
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
    folderSize = shown->data(row(QStringLiteral("folder")).siblingAtColumn(1)).toString();
    modified = files->lastModified(files->index(tmp.filePath(QStringLiteral("small.nek"))));
    dlg->reject();
  });
  FileDialogRequest r;
  r.kind = FileDialogKind::Open;
  r.filter = QStringLiteral("nekﾌｧｲﾙ(*.nek)|*.nek");
  r.flags = 0x1800;
  QVERIFY(!dialogs.fileDialog(r));
  QDir::setCurrent(old);

  QCOMPARE(dialogLocale.language(), QLocale::Japanese);
  QCOMPARE(small, QStringLiteral("300 バイト"));
  QCOMPARE(large, QStringLiteral("4.88 KB"));
  QVERIFY(folderSize.isEmpty());
  QVERIFY(modified.isValid());
  // Year first, as in 2026/12/13 9:05.
  QCOMPARE(date, QLocale(QLocale::Japanese, QLocale::Japan).toString(modified, QLocale::ShortFormat));
  QVERIFY2(date.startsWith(QString::number(modified.date().year()) + QLatin1Char('/')), qPrintable(date));
}

QTEST_MAIN(TestQtFileDialog)
#include "test_qtfiledialog.moc"
