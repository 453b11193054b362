#include "study/studyrun.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/commondialog.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/recordfile.h"
#include "questionbank/questionfile.h"
#include "study/figurelookup.h"
#include "study/kaitoucheck.h"
#include "study/studyorder.h"

namespace neka {
namespace {

bool inTable(int row) { return row >= 0 && row <= QuestionTable::kLast; }

}  // namespace

StudyRun::StudyRun(Module1& m, DialogBackend& dialogs, Clock& clock, Random& random, StudyView& view)
    : m_(m), dialogs_(dialogs), clock_(clock), random_(random), view_(view) {}

void StudyRun::start() {
  m_.studyPos = 1;
  m_.pressNo = 1;
  m_.startSeconds = clockseconds(clock_, m_.startParts);
  tick();
}

void StudyRun::open(CommonDialog& dialog) {
  if (m_.studyMode == 1)
    randomopen(dialog);
  else
    seqopen(dialog);
}

void StudyRun::randomopen(CommonDialog& dialog) { openAndLoad(dialog, true); }
void StudyRun::seqopen(CommonDialog& dialog) { openAndLoad(dialog, false); }

void StudyRun::openAndLoad(CommonDialog& dialog, bool random) {
  dialog.cancelError = true;
  dialog.flags = dialogflags::OpenQuestion;
  dialog.filter = studytext::OpenFilter;
  if (!dialog.showOpen()) return;  // Cancel: nothing changes
  const QString previous = m_.questionFilePath;
  m_.questionFilePath = dialog.fileName;
  if (!load(random)) m_.questionFilePath = previous;
}

void StudyRun::randomload() { load(true); }
void StudyRun::seqload() { load(false); }

bool StudyRun::load(bool random) {
  // A set larger than the table, or one without a single question, is
  // refused before the run is touched.
  const qint64 records = questionRecordCount(m_.questionFilePath);
  if (records > kMaxQuestions) {
    dialogs_.messageBox(studytext::TooManyRecords.arg(kMaxQuestions), studytext::TooManyTitle);
    return false;
  }
  if (records == 0) {
    dialogs_.messageBox(studytext::NoQuestions, studytext::TooManyTitle);
    return false;
  }

  m_.startSeconds = clockseconds(clock_, m_.startParts);
  try {
    readQuestionFile(m_, m_.questionFilePath);
  } catch (const RecordError&) {
    // The random loader still puts the focus into the answer box.
    if (random) view_.focusAnswer();
    return true;
  } catch (const TableIndexError&) {
    if (random) view_.focusAnswer();
    return true;
  }
  m_.questionCount = m_.currentRecord - 2;
  m_.correctCount = 0;
  // A new set starts at its first question with a fresh submission guard.
  m_.studyPos = 1;
  m_.pressNo = 1;
  std::fill(m_.pressKeys.begin(), m_.pressKeys.end(), QString());

  if (random)
    randomorder(m_.questionCount, m_.StudyOrder, random_);
  else
    seqorder(m_.questionCount, m_.StudyOrder);
  // Nothing of an earlier, larger set stays behind the new one: neither its
  // order past the new end nor its questions past the row the read left empty.
  std::fill(m_.StudyOrder.begin() + m_.questionCount + 1, m_.StudyOrder.end(), 0);
  for (int row = m_.currentRecord; row <= QuestionTable::kLast; ++row) m_.table.store(row, MondaiRecord{});
  view_.setCorrectCountText(QString::number(m_.correctCount));
  view_.setPositionText(QStringLiteral("0"));

  const int r = currentRow();
  if (inTable(r)) {
    view_.setQuestionNumber(m_.table.mondaibango[std::size_t(r)]);
    view_.setQuestionText(m_.table.mondaibun[std::size_t(r)]);
    view_.setFigureName(m_.table.zukeifile[std::size_t(r)]);
  }
  view_.hideFigureWindow();
  view_.showScreen();
  const bool shown = showFigure(r);
  // After a missing figure only the random loader moves the focus on.
  if (shown || random) view_.focusAnswer();
  return true;
}

void StudyRun::submit() {
  // Before any set is open, and past the last question, there is nothing to
  // judge: refused like a second submission.
  if (m_.studyPos < 1 || m_.studyPos > m_.questionCount) {
    dialogs_.messageBox(judgetext::Refused, QString());
    return;
  }
  const QString typed = view_.answerText();
  const QString key = view_.questionNumber();
  if (m_.pressNo < 1) m_.pressNo = 1;
  if (m_.pressNo > Module1::kPressLast) {
    // The key list is full: drop its oldest entry; only the latest key is
    // ever compared.
    std::move(m_.pressKeys.begin() + 1, m_.pressKeys.end(), m_.pressKeys.begin());
    m_.pressKeys.back().clear();
    m_.pressNo = Module1::kPressLast;
  }
  m_.pressKeys[std::size_t(m_.pressNo)] = key;
  if (m_.pressKeys[std::size_t(m_.pressNo - 1)] != key) {
    judge(typed);
    ++m_.pressNo;
  } else {
    dialogs_.messageBox(judgetext::Refused, QString());
  }
}

void StudyRun::judge(const QString& typed) {
  const int r = currentRow();
  const bool row = inTable(r);
  const auto at = [&](const std::array<QString, QuestionTable::kLast + 1>& field) {
    return row ? field[std::size_t(r)] : QString();
  };
  const Judgement j =
      kaitoucheck(typed, at(m_.table.kaitou), at(m_.table.betukaitou), at(m_.table.kaisetu), m_.correctCount, m_.studyPos);
  if (!j.judged) return;
  if (row) {
    m_.table.kaitou[std::size_t(r)] = j.cutAnswer;
    m_.table.betukaitou[std::size_t(r)] = j.cutAlternative;
  }
  if (j.lengthMessage) dialogs_.messageBox(judgetext::LengthMessage, judgetext::LengthTitle);
  view_.setVerdict(j.text5);
  m_.correctCount = j.correctCount;
  if (j.sound == JudgeSound::Right)
    view_.playRight();
  else if (j.sound == JudgeSound::Wrong)
    view_.playWrong();
  view_.setFeedback(j.text4);
  view_.setCorrectCountText(j.text6);
  view_.setPositionText(j.text7);
}

void StudyRun::next() {
  ++m_.studyPos;
  if (m_.studyPos > m_.questionCount) dialogs_.messageBox(studytext::RunOver, QString());
  view_.setAnswerText(QString());
  view_.setFeedback(QString());
  view_.setVerdict(QString());
  const int r = currentRow();
  // From here on the question number shown, and the submission key, is the
  // record number.
  view_.setQuestionNumber(r == 0 ? QString() : QString::number(r));
  view_.focusAnswer();
  if (!inTable(r)) return;
  view_.setQuestionText(m_.table.mondaibun[std::size_t(r)]);
  QString& figure = m_.table.zukeifile[std::size_t(r)];
  if (figure.isEmpty()) figure = QStringLiteral("clrt.jpg");
  view_.setFigureName(figure);
  view_.hideFigureWindow();
  view_.showScreen();
  showFigure(r);
}

void StudyRun::tick() {
  const int now = clockseconds(clock_, m_.nowParts);
  const ElapsedTime e = elapsedTime(now, m_.startSeconds);
  m_.elapsedSeconds = e.seconds;
  m_.elapsedHours = e.hours;
  m_.elapsedMinutes = e.minutes;
  m_.elapsedRestSeconds = e.restSeconds;
  view_.setElapsedText(elapsedText(e));
}

int StudyRun::currentRow() const { return orderAt(m_, m_.studyPos); }

QString StudyRun::figurePathOf(int row) const {
  if (!inTable(row)) return {};
  return figurePath(m_.questionFolder, m_.table.zukeifile[std::size_t(row)]);
}

bool StudyRun::showFigure(int row) {
  // A name that finds no file still goes to the view, which then empties the
  // figure area rather than leave the previous question's figure.
  return view_.loadFigure(figurePathOf(row));
}

}  // namespace neka
