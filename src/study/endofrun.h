#pragma once
// The end of a drill: the score out of 100, the evaluation phrase and the
// lines of the result list and of the printed result.

#include <QString>
#include <QStringList>
#include <optional>

namespace neka {

// The counts of the study screen: correct answers and questions answered.
struct RunCounts {
  qint64 correct = 0;
  qint64 answered = 0;
};

// Reads the two counts as the study screen shows them (whole numbers, blanks
// around them ignored).  Nothing when either is not a whole number or no
// question was answered yet (answered empty, zero or below).
std::optional<RunCounts> runCounts(const QString& correctText, const QString& answeredText);

// The score: the whole part of 100 x correct / answered, computed exactly
// (29 of 50 is 58).
qint64 runScore(const RunCounts& c);
// The printed score: (correct / answered) x 100 in double precision, not
// rounded to a whole number.
double printedScore(const RunCounts& c);
// The printed score as text: the shortest form with at most 15 significant
// digits (2 of 3 gives 66.6666666666667, 29 of 50 gives 58).
QString scoreText(double score);

enum class Evaluation { Taihen, Yoku, Mousukosi };
// 80 and above: 大変よくできました！; 60 and above: よくできました！; below: もう少し.
// Decided on the exact ratio, so the printed result and the result list
// always agree.
Evaluation evaluate(const RunCounts& c);
QString evaluationPhrase(Evaluation e);

// The three result lines of the result list.
QStringList resultLines(const QString& number, const QString& name, const RunCounts& c, int hours, int minutes,
                        int restSeconds);
// The first printed line (the second is the evaluation phrase).
QString printedResultLine(const QString& number, const QString& name, const RunCounts& c);

}  // namespace neka
