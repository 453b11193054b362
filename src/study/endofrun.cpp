/*
 * Turns the study screen's two count texts into a checked pair. From that pair it derives the
 * whole-number score, the printed double score, the evaluation and the result lines. Integer work
 * stays in qint64, and the inputs are bounded so products such as 100 × correct cannot overflow.
 */
#include "study/endofrun.h"

namespace neka {
namespace {

// Counts above this cannot come from a drill; they would only make the
// exact arithmetic overflow.
constexpr qint64 kLargestCount = 1'000'000'000'000LL;

std::optional<qint64> wholeNumber(const QString& text) {
  bool ok = false;
  const qint64 v = text.trimmed().toLongLong(&ok);
  // Bounding both ways at 10^12 keeps 100 × count and 80 × count far inside qint64.
  if (!ok || v > kLargestCount || v < -kLargestCount) return std::nullopt;
  return v;
}

// Rounds towards minus infinity (the whole part of a non-negative score).
qint64 floorDiv(qint64 a, qint64 b) {
  qint64 q = a / b;
  // C++ division truncates toward zero, so one step down is needed when the signs differ and there
  // is a remainder: -7 / 2 gives -3, corrected to -4.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

std::optional<RunCounts> runCounts(const QString& correctText, const QString& answeredText) {
  const auto correct = wholeNumber(correctText);
  const auto answered = wholeNumber(answeredText);
  // Only answered is checked for sign. It must be positive so that every later division has a
  // non-zero divisor.
  if (!correct || !answered || *answered <= 0) return std::nullopt;
  return RunCounts{*correct, *answered};
}

qint64 runScore(const RunCounts& c) { return floorDiv(100 * c.correct, c.answered); }

double printedScore(const RunCounts& c) {
  return static_cast<double>(c.correct) / static_cast<double>(c.answered) * 100.0;
}

QString scoreText(double score) { return QString::number(score, 'g', 15); }

Evaluation evaluate(const RunCounts& c) {
  // 100 x correct / answered >= t  <=>  100 x correct >= t x answered (answered > 0).
  if (100 * c.correct >= 80 * c.answered) return Evaluation::Taihen;
  // For 3 of 5: 300 ≥ 400 fails, so it is not Taihen; 300 ≥ 300 holds, so it is Yoku.
  if (100 * c.correct >= 60 * c.answered) return Evaluation::Yoku;
  return Evaluation::Mousukosi;
}

QString evaluationPhrase(Evaluation e) {
  switch (e) {
    case Evaluation::Taihen: return QStringLiteral("大変よくできました！");
    case Evaluation::Yoku: return QStringLiteral("よくできました！");
    case Evaluation::Mousukosi: return QStringLiteral("もう少しがんばりましょう！");
  }
  // Reached only for a value outside the three enumerators, and gives an empty string.
  return {};
}

QStringList resultLines(const QString& number, const QString& name, const RunCounts& c, int hours, int minutes,
                        int restSeconds) {
  return {QStringLiteral(" 番号 ") + number + QStringLiteral(" 氏名　[ ") + name + QStringLiteral(" ]   得点 ") +
              QString::number(runScore(c)) + QStringLiteral("点"),
          QStringLiteral(" 正解数 : ") + QString::number(c.correct) + QStringLiteral("  実施した問題数 : ") +
              QString::number(c.answered),
          QStringLiteral(" 経過時間 : ") + QString::number(hours) + QStringLiteral("時間　") + QString::number(minutes) +
              QStringLiteral("分　") + QString::number(restSeconds) + QStringLiteral("秒")};
}

QString printedResultLine(const QString& number, const QString& name, const RunCounts& c) {
  return QStringLiteral(" 番号 ") + number + QStringLiteral(" 氏名　[ ") + name + QStringLiteral(" ]   得点 ") +
         scoreText(printedScore(c)) + QStringLiteral("点");
}

}  // namespace neka
