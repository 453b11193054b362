// Score, evaluation and the lines of the result list and the printout.

#include <QTest>

#include "study/endofrun.h"

using namespace neka;

// Table-driven checks of the end-of-run figures: the whole-number score, the printed score text,
// the evaluation phrase, how the two typed counts are read, and the lines built for the result
// list and the printout.
class TestEndOfRun : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void scores_data();
  void scores();
  void counts_data();
  void counts();
  void resultLines();
  void printedLine();
};

// Each row gives the correct and answered counts and the expected results. The score column drops
// the fraction: 2 of 3 is 66.67 percent, so runScore gives 66, while the printed text keeps 15
// significant digits. By these rows the phrases split at 80 and 60: 80 and 85 get the top phrase,
// 60, 66 and 70 the middle one, and 59 and below the last one.
void TestEndOfRun::scores_data() {
  QTest::addColumn<int>("correct");
  QTest::addColumn<int>("answered");
  QTest::addColumn<int>("score");
  QTest::addColumn<QString>("printed");
  QTest::addColumn<QString>("phrase");
  const QString taihen = QStringLiteral("大変よくできました！"), yoku = QStringLiteral("よくできました！"),
                motto = QStringLiteral("もう少しがんばりましょう！");
  QTest::newRow("17 of 20") << 17 << 20 << 85 << "85" << taihen;
  QTest::newRow("16 of 20") << 16 << 20 << 80 << "80" << taihen;
  QTest::newRow("12 of 20") << 12 << 20 << 60 << "60" << yoku;
  QTest::newRow("11 of 20") << 11 << 20 << 55 << "55" << motto;
  QTest::newRow("29 of 50") << 29 << 50 << 58 << "58" << motto;
  QTest::newRow("2 of 3") << 2 << 3 << 66 << "66.6666666666667" << yoku;
  QTest::newRow("4 of 5") << 4 << 5 << 80 << "80" << taihen;
  QTest::newRow("7 of 10") << 7 << 10 << 70 << "70" << yoku;
  QTest::newRow("59 of 100") << 59 << 100 << 59 << "59" << motto;
  QTest::newRow("0 of 7") << 0 << 7 << 0 << "0" << motto;
  QTest::newRow("all") << 7 << 7 << 100 << "100" << taihen;
}

void TestEndOfRun::scores() {
  QFETCH(int, correct);
  QFETCH(int, answered);
  QFETCH(int, score);
  QFETCH(QString, printed);
  QFETCH(QString, phrase);
  // RunCounts takes the correct count first and the answered count second.
  const RunCounts c{correct, answered};
  QCOMPARE(runScore(c), qint64(score));
  QCOMPARE(scoreText(printedScore(c)), printed);
  QCOMPARE(evaluationPhrase(evaluate(c)), phrase);
}

// Both counts arrive as text. Blanks around a number are accepted. An empty answered count, a zero
// answered count or a non-number gives no value, so no score is ever worked out from them.
void TestEndOfRun::counts_data() {
  QTest::addColumn<QString>("correct");
  QTest::addColumn<QString>("answered");
  QTest::addColumn<bool>("ok");
  QTest::newRow("plain") << "3" << "4" << true;
  QTest::newRow("blanks around") << " 3 " << "4 " << true;
  QTest::newRow("nothing answered") << "" << "" << false;
  QTest::newRow("answered empty") << "0" << "" << false;
  QTest::newRow("answered zero") << "0" << "0" << false;
  QTest::newRow("not a number") << "x" << "4" << false;
}

void TestEndOfRun::counts() {
  QFETCH(QString, correct);
  QFETCH(QString, answered);
  QFETCH(bool, ok);
  QCOMPARE(runCounts(correct, answered).has_value(), ok);
}

// The score of 85 on the first line comes from 17 of 20. The blanks and the full-width blank after
// 氏名 are part of the expected text, so any change to the layout breaks this comparison.
void TestEndOfRun::resultLines() {
  // 125 seconds: 0 hours, 2 minutes, 5 seconds.
  QCOMPARE(neka::resultLines(QStringLiteral("12"), QStringLiteral("山田 太郎"), {17, 20}, 0, 2, 5),
           (QStringList{QStringLiteral(" 番号 12 氏名　[ 山田 太郎 ]   得点 85点"),
                        QStringLiteral(" 正解数 : 17  実施した問題数 : 20"),
                        QStringLiteral(" 経過時間 : 0時間　2分　5秒")}));
}

// The printed line uses the unrounded score text, so 2 of 3 shows 66.6666666666667 where runScore
// gives 66.
void TestEndOfRun::printedLine() {
  QCOMPARE(printedResultLine(QStringLiteral("3"), QStringLiteral("花子"), {2, 3}),
           QStringLiteral(" 番号 3 氏名　[ 花子 ]   得点 66.6666666666667点"));
}

QTEST_APPLESS_MAIN(TestEndOfRun)
#include "test_endofrun.moc"
