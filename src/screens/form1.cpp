#include "screens/form1.h"

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>

#include "screens/accessible.h"

namespace neka {

// The lines of the grade list.  Every row is one line of the fixed-pitch
// list font, so the size of each row is known without laying out its text:
// a full-width character is two half-width ones wide.
class LineListModel : public QAbstractListModel {
 public:
  LineListModel(const QFont& font, QObject* parent) : QAbstractListModel(parent), metrics_(font) {}

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(lines_.size()); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= lines_.size()) return {};
    if (role == Qt::DisplayRole) return lines_[index.row()];
    if (role == Qt::SizeHintRole)
      return QSize(widest_ * metrics_.horizontalAdvance(QLatin1Char('0')) + 8, metrics_.height() + 2);
    return {};
  }

  void append(const QStringList& more) {
    if (more.isEmpty()) return;
    beginInsertRows({}, int(lines_.size()), int(lines_.size() + more.size() - 1));
    lines_.reserve(lines_.size() + more.size());
    // Equal lines that share their text (the never-written records of a
    // large grade file) share the shown text as well.
    QString lastIn, lastOut;
    bool first = true;
    for (const QString& line : more) {
      if (first || !line.isSharedWith(lastIn)) {
        lastIn = line;
        lastOut = line;
        lastOut.replace(QChar(0), QLatin1Char(' '));
        widest_ = std::max(widest_, halfWidths(lastOut));
        first = false;
      }
      lines_ << lastOut;
    }
    endInsertRows();
  }

 private:
  static int halfWidths(const QString& s) {
    int n = 0;
    for (QChar c : s) n += c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 1 : 2;
    return n;
  }

  QStringList lines_;
  QFontMetrics metrics_;
  int widest_ = 0;
};

Form1::Form1(Screens& screens) : Form(screens, QStringLiteral("Form1"), QStringLiteral("成績一覧"), 11400, 6600) {
  Label1 = addLabel("Label1", QStringLiteral("成績結果一覧"), 240, 120, 3000, 375);
  Label1->setFont(msGothic(12));
  List1 = new QListView(client());
  List1->setObjectName(QStringLiteral("List1"));
  // The lines line up their columns by character widths: a fixed-pitch
  // Mincho, where a full-width character is two half-width ones.
  QFont f = msMincho(9);
  f.setFixedPitch(true);
  f.setStyleHint(QFont::TypeWriter);
  List1->setFont(f);
  List1->setUniformItemSizes(true);
  List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  lines_ = new LineListModel(List1->font(), List1);
  List1->setModel(lines_);
  placeTwips(List1, 240, 600, 10920, 5760);
  nameFromLabel(Label1, List1);
}

void Form1::addLines(const QStringList& lines) { lines_->append(lines); }

int Form1::count() const { return lines_->rowCount(); }

}  // namespace neka
