#pragma once
// Judging a typed answer against the stored answer of a question.

#include <QString>

namespace neka {

// Texts of the judgement and of the submission guard.
namespace judgetext {
inline const QString Right = QStringLiteral("正解です");
inline const QString Wrong = QStringLiteral("誤りです");
inline const QString LengthMessage = QStringLiteral("入力した文字数が違います");
inline const QString LengthTitle = QStringLiteral("誤り警告");
inline const QString Refused =
    QStringLiteral("続けて[Enter]キーを押しています。メニューバーの[次へ]をクリックしてください。点はノーカウントします。");
}  // namespace judgetext

// Position (from 1) of the first half-width blank at or after `start`, or 0.
int blankAt(const QString& s, int start);

// The meaningful part of a stored answer: up to three words separated by
// single blanks; the filling blanks, a fourth word and anything after two
// blanks in a row are dropped.  Meant for a field whose first blank lies at
// position 2 or later.
QString cutField(const QString& field);

enum class JudgeSound { None, Right, Wrong };

struct Judgement {
  // False when the stored answer starts with a blank (an empty answer
  // field): then nothing is shown, counted, stored or played.
  bool judged = false;
  QString cutAnswer;       // A′, to be stored as the row's kaitou
  QString cutAlternative;  // B′, to be stored as the row's betukaitou
  bool hasAlternative = false;
  bool right = false;
  bool lengthMessage = false;  // shown before the verdict
  QString text4;               // answer, alternative and explanation
  QString text5;               // verdict
  QString text6;               // correct count
  QString text7;               // position
  int correctCount = 0;
  JudgeSound sound = JudgeSound::None;
  int answerLength = 0;  // length of A′
};

// Judges `typed` (the whole answer box) against a row's answer, alternative
// answer and explanation, with the run's correct count and position.
Judgement kaitoucheck(const QString& typed, const QString& kaitou, const QString& betukaitou,
                      const QString& kaisetu, int correctCount, int studyPos);

}  // namespace neka
