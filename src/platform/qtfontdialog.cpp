/*
 * Builds a font picker with three list-and-box columns for family, style and size, an effects
 * group with strikeout, underline and a colour list, and a sample label. The constructor wires
 * every control to updateSample, which turns the current choice into a font and paints the sample
 * with it. choice() reads the boxes, not the lists, so text typed into a box that matches no entry
 * still counts. currentFont() is choice() without the colour, which only FontChoice and the
 * sample's palette carry.
 */
#include "platform/qtfontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace neka {
namespace {

struct StyleFlags {
  bool bold, italic;
};
// Indexed as bold times 2 plus italic, the same order as styleNames(), so index 3 is bold italic.
constexpr StyleFlags kStyleFlags[] = {{false, false}, {false, true}, {true, false}, {true, true}};

const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Uses the C locale and up to six significant digits, so 12.0 gives "12", which matches the size
// list, and 10.5 gives "10.5", which is not in it.
QString sizeText(double points) { return QLocale::c().toString(points, 'g', 6); }

}  // namespace

const QStringList& QtFontDialog::styleNames() {
  static const QStringList names{QStringLiteral("標準"), QStringLiteral("斜体"), QStringLiteral("太字"),
                                 QStringLiteral("太字 斜体")};
  return names;
}

QString QtFontDialog::sampleText() { return QStringLiteral("Aaあぁアァ亜宇"); }

QtFontDialog::QtFontDialog(const QFont& start, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("フォント"));
  setObjectName(QStringLiteral("fontDialog"));

  // Fills the member pointers passed by reference. Object names come out as the name plus Edit or
  // List, for example familyEdit and familyList, and the label's buddy lets its mnemonic focus the
  // box.
  auto makeColumn = [this](const QString& caption, const char* name, QLineEdit*& edit, QListWidget*& list,
                           int width) {
    auto* box = new QVBoxLayout;
    auto* label = new QLabel(caption, this);
    edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name) + QStringLiteral("Edit"));
    list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(name) + QStringLiteral("List"));
    list->setMinimumWidth(width);
    label->setBuddy(edit);
    box->addWidget(label);
    box->addWidget(edit);
    box->addWidget(list, 1);
    return box;
  };

  auto* columns = new QHBoxLayout;
  columns->addLayout(makeColumn(QStringLiteral("フォント名(&F):"), "family", familyEdit, familyList, 220), 1);
  columns->addLayout(makeColumn(QStringLiteral("スタイル(&Y):"), "style", styleEdit, styleList, 110));
  columns->addLayout(makeColumn(QStringLiteral("サイズ(&S):"), "size", sizeEdit, sizeList, 70));
  for (QWidget* w : std::initializer_list<QWidget*>{styleEdit, styleList}) w->setMaximumWidth(150);
  for (QWidget* w : std::initializer_list<QWidget*>{sizeEdit, sizeList}) w->setMaximumWidth(80);

  familyList->addItems(QFontDatabase::families());
  styleList->addItems(styleNames());
  // The box is read-only, so a style comes only from the list and the box holds one of
  // styleNames().
  styleEdit->setReadOnly(true);
  for (int s : kSizes) sizeList->addItem(QString::number(s));
  // Parses in the C locale, the same locale choice() reads the size with, so both accept the same
  // decimal point.
  auto* sizeValidator = new QDoubleValidator(1, 1638, 2, sizeEdit);
  sizeValidator->setLocale(QLocale::c());
  sizeEdit->setValidator(sizeValidator);

  // 文字飾り: strikeout, underline and colour.
  auto* effects = new QGroupBox(QStringLiteral("文字飾り"), this);
  strikeout = new QCheckBox(QStringLiteral("取り消し線(&K)"), effects);
  strikeout->setObjectName(QStringLiteral("strikeout"));
  underline = new QCheckBox(QStringLiteral("下線(&U)"), effects);
  underline->setObjectName(QStringLiteral("underline"));
  colour = new QComboBox(effects);
  colour->setObjectName(QStringLiteral("colour"));
  const std::pair<const char*, quint32> standard[] = {
      {"黒", 0xFF000000}, {"栗色", 0xFF800000}, {"緑", 0xFF008000}, {"オリーブ", 0xFF808000},
      {"紺", 0xFF000080}, {"紫", 0xFF800080}, {"緑青", 0xFF008080}, {"灰色", 0xFF808080},
      {"銀色", 0xFFC0C0C0}, {"赤", 0xFFFF0000}, {"黄緑", 0xFF00FF00}, {"黄", 0xFFFFFF00},
      {"青", 0xFF0000FF}, {"赤紫", 0xFFFF00FF}, {"水色", 0xFF00FFFF}, {"白", 0xFFFFFFFF},
  };
  for (const auto& [name, argb] : standard) {
    QPixmap swatch(16, 16);
    swatch.fill(QColor::fromRgba(argb));
    // Each entry carries its ARGB value as item data, which choice() and updateSample read back
    // from currentData(). The first entry added becomes current, so the dialog opens on it.
    colour->addItem(QIcon(swatch), QString::fromUtf8(name), QVariant::fromValue(argb));
  }
  auto* colourLabel = new QLabel(QStringLiteral("色(&C):"), effects);
  colourLabel->setBuddy(colour);
  auto* effectsLayout = new QVBoxLayout(effects);
  effectsLayout->addWidget(strikeout);
  effectsLayout->addWidget(underline);
  effectsLayout->addWidget(colourLabel);
  effectsLayout->addWidget(colour);

  auto* sampleBox = new QGroupBox(QStringLiteral("サンプル"), this);
  sample = new QLabel(sampleText(), sampleBox);
  sample->setObjectName(QStringLiteral("sample"));
  sample->setAlignment(Qt::AlignCenter);
  sample->setMinimumSize(220, 80);
  sample->setFrameShape(QFrame::StyledPanel);
  auto* sampleLayout = new QVBoxLayout(sampleBox);
  sampleLayout->addWidget(sample);

  auto* lower = new QHBoxLayout;
  lower->addWidget(effects, 1);
  lower->addWidget(sampleBox, 2);

  auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* left = new QVBoxLayout;
  left->addLayout(columns, 1);
  left->addLayout(lower);
  auto* top = new QHBoxLayout(this);
  top->addLayout(left, 1);
  top->addWidget(buttons);

  // A click in a list fills its box; typing in a box picks the matching entry.
  const auto follow = [this](QListWidget* list, QLineEdit* edit) {
    // An empty text, as when the list loses its current item, leaves the box alone. A matching
    // text is not written again, so a selection that follows what was typed does not rewrite the
    // box.
    connect(list, &QListWidget::currentTextChanged, this, [this, edit](const QString& t) {
      if (!t.isEmpty() && edit->text() != t) edit->setText(t);
      updateSample();
    });
    // textEdited comes only from typing, not from setText, so this connection and the one above do
    // not feed each other.
    connect(edit, &QLineEdit::textEdited, this, [this, list](const QString& t) {
      const QList<QListWidgetItem*> found = list->findItems(t, Qt::MatchFixedString);
      if (!found.isEmpty()) {
        // MatchFixedString ignores case. With the list's signals blocked, typing arial can select
        // an Arial entry without currentTextChanged replacing the typed text, which is why
        // updateSample is called by hand below.
        const QSignalBlocker block(list);
        list->setCurrentItem(found.first());
        list->scrollToItem(found.first());
      }
      updateSample();
    });
  };
  follow(familyList, familyEdit);
  follow(styleList, styleEdit);
  follow(sizeList, sizeEdit);
  for (QCheckBox* c : {strikeout, underline}) connect(c, &QCheckBox::toggled, this, &QtFontDialog::updateSample);
  connect(colour, &QComboBox::currentIndexChanged, this, &QtFontDialog::updateSample);

  // QFontInfo gives the family the font actually resolved to.
  const QString family = QFontInfo(start).family();
  selectIn(familyList, familyEdit, family);
  // A family or size missing from its list still goes into the box, so choice() returns it
  // unchanged.
  if (familyEdit->text().isEmpty()) familyEdit->setText(family);
  // A bold italic start gives index 2 + 1 = 3.
  selectIn(styleList, styleEdit, styleNames().at((start.bold() ? 2 : 0) + (start.italic() ? 1 : 0)));
  // pointSizeF() is not positive for a font sized in pixels, so such a start opens at 12 points.
  const double points = start.pointSizeF() > 0 ? start.pointSizeF() : 12;
  selectIn(sizeList, sizeEdit, sizeText(points));
  if (sizeEdit->text().isEmpty()) sizeEdit->setText(sizeText(points));
  strikeout->setChecked(start.strikeOut());
  underline->setChecked(start.underline());
  updateSample();
  familyEdit->setFocus();
}

// Matches case-insensitively and writes the list's own spelling into the box. With no match, both
// the list and the box are left untouched.
void QtFontDialog::selectIn(QListWidget* list, QLineEdit* edit, const QString& text) {
  const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchFixedString);
  if (found.isEmpty()) return;
  list->setCurrentItem(found.first());
  list->scrollToItem(found.first(), QAbstractItemView::PositionAtCenter);
  edit->setText(found.first()->text());
}

FontChoice QtFontDialog::choice() const {
  FontChoice c;
  c.name = familyEdit->text().trimmed();
  bool ok = false;
  const double points = QLocale::c().toDouble(sizeEdit->text().trimmed(), &ok);
  // A box that does not parse, or that holds zero or less, gives size 0. An empty box is one
  // example.
  c.size = ok && points > 0 ? points : 0;
  // indexOf gives -1 for text outside styleNames(), which clamps to 0, the plain style.
  const int style = std::max<int>(0, int(styleNames().indexOf(styleEdit->text())));
  c.bold = kStyleFlags[style].bold;
  c.italic = kStyleFlags[style].italic;
  c.underline = underline->isChecked();
  c.strikeout = strikeout->isChecked();
  c.color = colour->currentData().value<quint32>();
  return c;
}

QFont QtFontDialog::currentFont() const {
  const FontChoice c = choice();
  QFont f(c.name);
  // Size 0 keeps the QFont's default size.
  if (c.size > 0) f.setPointSizeF(c.size);
  f.setBold(c.bold);
  f.setItalic(c.italic);
  f.setUnderline(c.underline);
  f.setStrikeOut(c.strikeout);
  return f;
}

void QtFontDialog::updateSample() {
  if (!sample) return;
  QFont f = currentFont();
  // The sample box shows the face at a size that fits it.
  if (f.pointSizeF() > 28) f.setPointSizeF(28);
  sample->setFont(f);
  QPalette p = sample->palette();
  // The colour goes through the palette because QFont carries none.
  p.setColor(QPalette::WindowText, QColor::fromRgba(colour->currentData().value<quint32>()));
  sample->setPalette(p);
}

}  // namespace neka
