/*
 * Judges a typed answer against a question row. cutField trims a stored answer field to its
 * meaningful words, using blankAt to find blanks by 1-based position. kaitoucheck trims the answer
 * and, when present, the alternative, then compares the typed text with them through sameAnswer.
 * It returns the trimmed fields, the verdict texts, the new correct count and the sound, and
 * changes no shared state.
 */
#include "study/kaitoucheck.h"

namespace neka {
namespace {

// The typed text against a stored answer of the same length.  A full-width
// blank typed (the input method's space) counts as a half-width one; every
// other character must be the same.
bool sameAnswer(const QString& typed, const QString& stored) {
  if (typed.size() != stored.size()) return false;
  for (qsizetype i = 0; i < typed.size(); ++i) {
    const QChar t = typed.at(i), s = stored.at(i);
    if (t == s) continue;
    // Only a full-width blank on the typed side is matched; a stored full-width blank still needs
    // the same character typed.
    if (t == QChar(0x3000) && s == QLatin1Char(' ')) continue;
    return false;
  }
  return true;
}

}  // namespace

int blankAt(const QString& s, int start) {
  if (start < 1) start = 1;
  // start counts from 1 and indexOf from 0: for "ab c" with start 1, the blank is found at index 2
  // and 3 is returned.
  const qsizetype i = s.indexOf(QLatin1Char(' '), start - 1);
  return i < 0 ? 0 : int(i) + 1;
}

QString cutField(const QString& field) {
  const int s1 = blankAt(field, 1);
  const int s2 = blankAt(field, s1 + 1);
  if (!(s2 > s1 + 1)) return field.left(qMax(s1 - 1, 0));
  const int s3 = blankAt(field, s2 + 1);
  if (s3 > s2 + 1) return field.left(s3 - 1);
  return field.left(s2 - 1);
}

Judgement kaitoucheck(const QString& typed, const QString& kaitou, const QString& betukaitou,
                      const QString& kaisetu, int correctCount, int studyPos) {
  Judgement j;
  j.cutAnswer = kaitou;
  j.cutAlternative = betukaitou;
  j.correctCount = correctCount;

  const int s1 = blankAt(kaitou, 1);
  // A field starting with a blank gives s1 == 1, and the judgement is returned unjudged.
  if (s1 == 1) return j;
  j.judged = true;
  // With no blank at all, s1 is 0 and the whole field stays the answer, since cutField would give
  // an empty text here.
  if (s1 > 1) j.cutAnswer = cutField(kaitou);

  const int t1 = blankAt(betukaitou, 1);
  j.hasAlternative = t1 > 1;
  if (j.hasAlternative) j.cutAlternative = cutField(betukaitou);

  const qsizetype la = j.cutAnswer.size();
  const qsizetype lb = j.cutAlternative.size();
  const qsizetype lt = typed.size();
  j.answerLength = int(la);

  if (j.hasAlternative) {
    // The typed length picks the text to compare; a length matching neither gives the length
    // message, and right stays false, so the answer counts as wrong.
    if (lt == la)
      j.right = sameAnswer(typed, j.cutAnswer) || sameAnswer(typed, j.cutAlternative);
    else if (lt == lb)
      j.right = sameAnswer(typed, j.cutAlternative);
    else
      j.lengthMessage = true;
  } else {
    if (lt == la)
      j.right = sameAnswer(typed, j.cutAnswer);
    else
      j.lengthMessage = true;
  }

  if (j.right) {
    j.text5 = judgetext::Right;
    ++j.correctCount;
    j.sound = JudgeSound::Right;
  } else {
    j.text5 = judgetext::Wrong;
    j.sound = JudgeSound::Wrong;
  }
  j.text4 = QStringLiteral("正解は　") + j.cutAnswer + QStringLiteral("　です。 ") + QStringLiteral("[別解] : ") +
            j.cutAlternative + QStringLiteral("[解説]：") + kaisetu;
  j.text6 = QString::number(j.correctCount);
  j.text7 = QString::number(studyPos);
  return j;
}

}  // namespace neka
