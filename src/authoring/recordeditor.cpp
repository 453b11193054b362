#include "authoring/recordeditor.h"

#include <QRegularExpression>
#include <cfenv>
#include <cmath>

#include "authoring/authoringtext.h"
#include "platform/commondialog.h"
#include "platform/dialogs.h"
#include "platform/recordfile.h"
#include "questionbank/halfwidth.h"
#include "study/figurelookup.h"

namespace neka {
namespace {

bool inTable(int row) { return row >= 1 && row <= QuestionTable::kLast; }

}  // namespace

std::optional<int> recordNumberAnswer(const QString& answer) {
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
  // The long vowel mark ー, next to the minus key, is taken for a minus too.
  const QString s = halfWidthNumber(QString(answer).replace(u'ー', u'-')).trimmed();
  if (!number.match(s).hasMatch()) return std::nullopt;
  bool ok = false;
  const double v = s.toDouble(&ok);
  if (!ok || !std::isfinite(v) || std::fabs(v) > 1e9) return std::nullopt;
  // Round to nearest, a half to the even neighbour.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v);
  std::fesetround(saved);
  return static_cast<int>(r);
}

bool startsWithCountingDigit(const QString& mondaibango) {
  if (mondaibango.isEmpty()) return false;
  const char16_t c = mondaibango.front().unicode();
  return (c >= u'1' && c <= u'9') || (c >= u'１' && c <= u'９');
}

RecordEditor::RecordEditor(Module1& m, DialogBackend& dialogs, RecordEditorView& view)
    : m_(m), dialogs_(dialogs), view_(view) {}

void RecordEditor::mondaiopendialog(CommonDialog& dialog) {
  dialog.cancelError = true;
  dialog.flags = dialogflags::OpenQuestion;
  dialog.filter = authoringtext::OpenFilter;
  if (!dialog.showOpen()) return;  // Cancel: nothing changes
  // The record on view stays tied to its own file: when no record of the new
  // file is opened, the moves go on writing to the file it came from.
  const QString previous = m_.questionFilePath;
  m_.questionFilePath = dialog.fileName;
  if (!mondairecordread()) m_.questionFilePath = previous;
}

bool RecordEditor::mondairecordread() {
  const QString answer = dialogs_.inputBox(authoringtext::RecordPrompt, authoringtext::RecordTitle, QStringLiteral("0"));
  // Cancel, or OK on an emptied box: the teacher changed their mind.
  if (answer.trimmed().isEmpty()) return false;
  const std::optional<int> n = recordNumberAnswer(answer);
  if (!n || !inTable(*n)) {
    dialogs_.messageBox(authoringtext::BadRecordNumber.arg(answer), authoringtext::RecordTitle);
    return false;
  }
  RecordFile f;
  if (!f.open(m_.questionFilePath, MondaiRecord::kRecordLength)) {
    dialogs_.messageBox(authoringtext::CannotOpen.arg(m_.questionFilePath), authoringtext::ModifyTitle);
    return false;
  }
  if (!readInto(f, *n)) return false;
  f.close();
  m_.currentRecord = *n;
  opened_ = true;
  view_.setBoxes(m_.table.record(*n));
  view_.showScreen();
  showFigure(*n);
  return true;
}

bool RecordEditor::readInto(RecordFile& f, int record) {
  QByteArray bytes;
  try {
    f.read(record, bytes);
  } catch (const RecordError&) {
    dialogs_.messageBox(authoringtext::ReadFailed.arg(m_.questionFilePath).arg(record), authoringtext::ModifyTitle);
    return false;
  }
  // Past the end of the file: a record of six empty fields.
  m_.table.store(record, bytes.isEmpty() ? MondaiRecord::empty() : MondaiRecord::fromBytes(bytes));
  return true;
}

bool RecordEditor::syuseinext() { return move(Direction::Next); }
bool RecordEditor::syuseibefor() { return move(Direction::Before); }

bool RecordEditor::writeShown(RecordFile& f) {
  MondaiRecord r = view_.boxes();
  // A figure box that starts with a blank (how a blank field reads back)
  // stores the default picture.
  if (r.zukeifile.startsWith(QLatin1Char(' '))) r.zukeifile = authoringtext::DefaultFigure;
  try {
    f.write(m_.currentRecord, r.toBytes());
  } catch (const RecordError&) {
    dialogs_.messageBox(authoringtext::WriteFailed.arg(m_.currentRecord).arg(m_.questionFilePath),
                        authoringtext::WriteErrorTitle);
    return false;
  }
  return true;
}

bool RecordEditor::move(Direction d) {
  // Only a record opened on this screen is written: the path may name a file
  // chosen for something else, and the boxes may hold nothing of it.
  if (!opened_ || m_.questionFilePath.isEmpty() || !inTable(m_.currentRecord)) {
    dialogs_.messageBox(authoringtext::NothingOpened, authoringtext::ModifyTitle);
    return false;
  }
  RecordFile f;
  if (!f.open(m_.questionFilePath, MondaiRecord::kRecordLength)) {
    dialogs_.messageBox(authoringtext::WriteFailed.arg(m_.currentRecord).arg(m_.questionFilePath),
                        authoringtext::WriteErrorTitle);
    return false;
  }
  if (!writeShown(f)) return false;

  int next = m_.currentRecord;
  if (d == Direction::Next) {
    if (next >= QuestionTable::kLast) {
      // The table ends at 200: the record is written, the screen stays on it.
      dialogs_.messageBox(authoringtext::LastRecord, authoringtext::ModifyTitle);
      return false;
    }
    ++next;
  } else {
    next = next - 1 < 1 ? 1 : next - 1;
  }
  if (!readInto(f, next)) return false;
  m_.currentRecord = next;
  MondaiRecord shown = m_.table.record(next);
  if (d == Direction::Next && !startsWithCountingDigit(shown.mondaibango))
    shown.mondaibango = QString::number(next);  // an empty record past the end shows its number
  view_.setBoxes(shown);
  view_.hideFigureWindow();
  view_.showScreen();
  showFigure(next);
  return true;
}

QString RecordEditor::figurePathOf(int row) const {
  if (!inTable(row)) return {};
  return figurePath(m_.questionFolder, m_.table.zukeifile[std::size_t(row)]);
}

void RecordEditor::showFigure(int row) {
  // A figure that cannot be shown leaves the area empty, never the picture
  // of another record.
  const QString path = figurePathOf(row);
  if (path.isEmpty() || !view_.loadFigure(path)) view_.clearFigure();
}

}  // namespace neka
