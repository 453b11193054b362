// The font dialog of the common dialog: four styles for every font, drawn
// even where the font has no such face, a Japanese sample, and the choice
// handed back with its underline, strikeout and colour.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qtdialogs.h"
#include "platform/qtfontdialog.h"
#include "screens/form.h"
#include "support/harness.h"

using namespace neka;

namespace {

// Shortcut that turns a list widget into the texts of its items, so whole lists can be compared in
// one step.
QStringList items(const QListWidget* l) { return neka::test::listItems(l); }

// QVERIFY2 inside a void helper returns only from the helper, so a missing item records a failure
// named by its text while the calling test goes on.
void pick(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
  QVERIFY2(!found.isEmpty(), qPrintable(text));
  list->setCurrentItem(found.first());
}

// Ink of a text drawn in a font: the number of dark pixels, and the picture.
QImage drawn(const QFont& font, const QString& text) {
  // A fixed size and a white fill make two pictures comparable pixel by pixel, and let ink count
  // only what the black pen drew.
  QImage img(400, 80, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(img.rect(), Qt::AlignCenter, text);
  return img;
}
// Counts only pixels darker than mid-grey (qGray below 128), so pale antialiased edges are left
// out and a heavier face gives a larger count.
int ink(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
  return n;
}

// Runs `answer` on the dialog the backend shows, then lets the call return.
std::optional<FontChoice> showFont(const std::function<void(QDialog*)>& answer) {
  // A zero-delay single shot fires only once an event loop runs, here the modal loop of the dialog
  // that fontDialog opens, so activeModalWidget is that dialog; if nothing is modal, answer is
  // skipped.
  QtDialogs dialogs;
  QTimer::singleShot(0, [answer] {
    auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    answer(dlg);
  });
  // The call returns only after answer has closed the dialog; a reject gives an empty optional, as
  // cancelGivesNothing checks.
  return dialogs.fontDialog(259);
}

}  // namespace

class TestQtFontDialog : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Run once before any test slot, since japaneseSample compares against the family QFontInfo
  // reports for a substituted name.
  void initTestCase() { installFontSubstitutions(); }
  void fourStylesForEveryFont();
  void japaneseSample();
  void missingFacesAreDrawn_data();
  void missingFacesAreDrawn();
  void choiceThroughTheBackend();
  void cancelGivesNothing();
  void typedSizeCounts();
};

void TestQtFontDialog::fourStylesForEveryFont() {
  // seen stays null if no modal dialog was found, and QVERIFY(seen) then fails instead of passing
  // with nothing checked.
  QDialog* seen = nullptr;
  QStringList problems;
  // Faults are gathered in problems and reported after the call returns; every path ends in
  // reject, so the dialog closes and fontDialog returns.
  showFont([&](QDialog* dlg) {
    seen = dlg;
    auto* families = dlg->findChild<QListWidget*>(QStringLiteral("familyList"));
    auto* styles = dlg->findChild<QListWidget*>(QStringLiteral("styleList"));
    if (!families || !styles) {
      problems << QStringLiteral("no family or style list");
      dlg->reject();
      return;
    }
    // Selecting each family in turn must leave exactly these four styles in this order, whatever
    // faces the font really has.
    for (int i = 0; i < families->count(); ++i) {
      families->setCurrentRow(i);
      if (items(styles) != QStringList({"標準", "斜体", "太字", "太字 斜体"}))
        problems << families->item(i)->text() + QStringLiteral(": ") + items(styles).join(QLatin1Char(','));
    }
    // The family may be listed under either its Latin or its Japanese name, and either one passes.
    if (!families->findItems(QStringLiteral("IPAGothic"), Qt::MatchExactly).size() &&
        !families->findItems(QStringLiteral("IPAゴシック"), Qt::MatchExactly).size())
      problems << QStringLiteral("IPA Gothic is not offered");
    dlg->reject();
  });
  QVERIFY(seen);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestQtFontDialog::japaneseSample() {
  QString sample, title;
  QString family;
  showFont([&](QDialog* dlg) {
    title = dlg->windowTitle();
    if (auto* s = dlg->findChild<QLabel*>(QStringLiteral("sample"))) sample = s->text();
    if (auto* e = dlg->findChild<QLineEdit*>(QStringLiteral("familyEdit"))) family = e->text();
    dlg->reject();
  });
  QCOMPARE(title, QStringLiteral("フォント"));
  QCOMPARE(sample, QStringLiteral("Aaあぁアァ亜宇"));
  // It opens on the screens' starting font, shown through its substitute.
  QCOMPARE(family, QFontInfo(QFont(QStringLiteral("ＭＳ 明朝"))).family());
}

void TestQtFontDialog::missingFacesAreDrawn_data() {
  QTest::addColumn<QString>("family");
  QTest::newRow("IPA Gothic") << QStringLiteral("IPAGothic");
  QTest::newRow("IPA Mincho") << QStringLiteral("IPAMincho");
}

// IPA fonts have only a regular face: bold is drawn heavier, italic slanted.
void TestQtFontDialog::missingFacesAreDrawn() {
  QFETCH(QString, family);
  // Built directly, without the backend, so the test can reach its widgets and call choice() and
  // currentFont().
  QtFontDialog dlg(QFont(family, 20));
  pick(dlg.familyList, family);
  pick(dlg.sizeList, QStringLiteral("20"));
  QList<QImage> pictures;
  // The indices used below take the styles in the order the style list shows: 0 regular, 1 斜体, 2
  // 太字, 3 太字 斜体.
  for (const QString& style : QtFontDialog::styleNames()) {
    pick(dlg.styleList, style);
    // Picking a style from the list must copy its name into the edit box.
    QCOMPARE(dlg.styleEdit->text(), style);
    const FontChoice c = dlg.choice();
    QCOMPARE(c.name, family);
    QCOMPARE(c.bold, style.contains(QStringLiteral("太字")));
    QCOMPARE(c.italic, style.contains(QStringLiteral("斜体")));
    QCOMPARE(dlg.sample->font().bold(), c.bold);
    QCOMPARE(dlg.sample->font().italic(), c.italic);
    pictures << drawn(dlg.currentFont(), QtFontDialog::sampleText());
  }
  // Bold must add more than a tenth to the ink: with 2000 dark pixels in regular, 2000 * 11 / 10 =
  // 2200, so bold needs at least 2201.
  const int regular = ink(pictures[0]), bold = ink(pictures[2]);
  QVERIFY2(bold > regular * 11 / 10, qPrintable(QStringLiteral("%1 %2").arg(regular).arg(bold)));
  // Slanted faces are only required to differ from the upright ones, since slanting moves pixels
  // without adding ink.
  QVERIFY(pictures[1] != pictures[0]);
  QVERIFY(pictures[3] != pictures[2]);
  QVERIFY(pictures[3] != pictures[1]);
}

void TestQtFontDialog::choiceThroughTheBackend() {
  const std::optional<FontChoice> c = showFont([](QDialog* dlg) {
    auto* fd = qobject_cast<QtFontDialog*>(dlg);
    // A dialog of any other type is rejected, so c comes back empty and QVERIFY(c) fails.
    if (!fd) return dlg->reject();
    pick(fd->familyList, QStringLiteral("IPAGothic"));
    pick(fd->styleList, QStringLiteral("太字 斜体"));
    pick(fd->sizeList, QStringLiteral("20"));
    fd->underline->setChecked(true);
    fd->strikeout->setChecked(true);
    fd->colour->setCurrentIndex(fd->colour->findText(QStringLiteral("赤")));
    QTest::keyClick(fd->familyEdit, Qt::Key_Return);  // Enter answers OK
  });
  QVERIFY(c);
  QCOMPARE(c->name, QStringLiteral("IPAGothic"));
  QCOMPARE(c->size, 20.0);
  QVERIFY(c->bold && c->italic && c->underline && c->strikeout);
  QCOMPARE(c->color, 0xFFFF0000u);
}

void TestQtFontDialog::cancelGivesNothing() {
  // Escape rejects a QDialog, so fontDialog must return no choice.
  const std::optional<FontChoice> c = showFont([](QDialog* dlg) { QTest::keyClick(dlg, Qt::Key_Escape); });
  QVERIFY(!c);
}

void TestQtFontDialog::typedSizeCounts() {
  QtFontDialog dlg(QFont(QStringLiteral("IPAMincho"), 12));
  // Cleared first so that the typed text replaces the starting size 12 instead of being added to
  // it.
  dlg.sizeEdit->clear();
  QTest::keyClicks(dlg.sizeEdit, QStringLiteral("14.25"));
  // The typed size counts even though 14.25 was never picked in the size list, and its fraction is
  // kept.
  QCOMPARE(dlg.choice().size, 14.25);
  QCOMPARE(dlg.choice().bold, false);
  // Opening on a bold italic font shows its style.
  QFont start(QStringLiteral("IPAMincho"), 14);
  start.setBold(true);
  start.setItalic(true);
  QtFontDialog bold(start);
  QCOMPARE(bold.styleEdit->text(), QStringLiteral("太字 斜体"));
  // A whole size of 14 points is shown with no decimal part.
  QCOMPARE(bold.sizeEdit->text(), QStringLiteral("14"));
}

QTEST_MAIN(TestQtFontDialog)
#include "test_qtfontdialog.moc"
