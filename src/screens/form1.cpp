#include "screens/form1.h"

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>

#include <algorithm>

#include "screens/accessible.h"

namespace neka {

// The lines of the grade list, kept as runs of equal lines: the 99,999
// never-written records of a large grade file are one run, and a row's text
// is found when the view asks for it.  Every row is one line of the
// fixed-pitch list font, so the size of each row is known without laying
// out its text: a full-width character is two half-width ones wide.
class LineListModel : public QAbstractListModel {
 public:
  LineListModel(const QFont& font, QObject* parent) : QAbstractListModel(parent), metrics_(font) {}

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rows_) return {};
    if (role == Qt::DisplayRole) {
      // The run holding the row: the first whose end lies past it.
      const auto run = std::upper_bound(ends_.cbegin(), ends_.cend(), qsizetype(index.row()));
      return lines_[run - ends_.cbegin()];
    }
    if (role == Qt::SizeHintRole)
      return QSize(widest_ * metrics_.horizontalAdvance(QLatin1Char('0')) + 8, metrics_.height() + 2);
    return {};
  }

  void append(const QList<gradereports::ListRun>& runs) {
    qsizetype more = 0;
    for (const gradereports::ListRun& run : runs) more += run.count;
    if (more == 0) return;
    beginInsertRows({}, int(rows_), int(rows_ + more - 1));
    for (const gradereports::ListRun& run : runs) {
      if (run.count <= 0) continue;
      QString shown = run.line;
      shown.replace(QChar(0), QLatin1Char(' '));
      widest_ = std::max(widest_, halfWidths(shown));
      rows_ += run.count;
      lines_ << shown;
      ends_ << rows_;
    }
    endInsertRows();
  }

 private:
  static int halfWidths(const QString& s) {
    int n = 0;
    for (QChar c : s) n += c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 1 : 2;
    return n;
  }

  QStringList lines_;       // one line per run
  QList<qsizetype> ends_;   // the row after each run
  qsizetype rows_ = 0;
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
  // The rows are placed a batch at a time from the event loop: the list is
  // on screen after the first batch, and a grade file of 100,000 records
  // takes the rest of its scroll range over the next few passes.
  List1->setLayoutMode(QListView::Batched);
  List1->setBatchSize(kRowsPerBatch);
  List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  lines_ = new LineListModel(List1->font(), List1);
  List1->setModel(lines_);
  placeTwips(List1, 240, 600, 10920, 5760);
  nameFromLabel(Label1, List1);
}

void Form1::addLines(const QList<gradereports::ListRun>& runs) { lines_->append(runs); }

void Form1::addLines(const QStringList& lines) {
  QList<gradereports::ListRun> runs;
  runs.reserve(lines.size());
  for (const QString& line : lines) runs << gradereports::ListRun{line, 1};
  lines_->append(runs);
}

int Form1::count() const { return lines_->rowCount(); }

}  // namespace neka
