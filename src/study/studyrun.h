#pragma once
// A drill on the study screen: loading a question set and its order, the
// submission of an answer, 次へ and the elapsed time.  Works on Module1 and
// talks to the screen through StudyView.

#include <QString>

#include "questionbank/module1.h"
#include "study/studyview.h"

namespace neka {

class Clock;
class CommonDialog;
class DialogBackend;
class Random;

namespace studytext {
inline const QString OpenFilter = QStringLiteral("nekﾌｧｲﾙ(*.nek)|*.nek");
inline const QString RunOver =
    QStringLiteral("問題は終了しました。番号，氏名の入力がされていることを確認して「結果表示」をクリックしてください。");
inline const QString TooManyRecords =
    QStringLiteral("この問題ファイルは問題数が多すぎるため読み込めません。読み込める問題は%1問までです。");
inline const QString TooManyTitle = QStringLiteral("読込エラー");
inline const QString NoQuestions =
    QStringLiteral("この問題ファイルには問題が入っていません。別の問題ファイルを開いてください。");
}  // namespace studytext

class StudyRun {
 public:
  // The largest question set a drill takes: the table has rows up to 200
  // and the read past the last record needs one of them.
  static constexpr int kMaxQuestions = QuestionTable::kLast - 1;

  StudyRun(Module1& m, DialogBackend& dialogs, Clock& clock, Random& random, StudyView& view);

  // The screen's load: position 1, a fresh guard index, the start time and
  // one timer tick.
  void start();

  // 開く: the random loader for studyMode 1, the sequential one otherwise.
  void open(CommonDialog& dialog);
  void randomopen(CommonDialog& dialog);
  void seqopen(CommonDialog& dialog);
  // Load questionFilePath, build the order and show the first question.
  void randomload();
  void seqload();

  // 入力完了: the submission guard, then the judgement.  Before any set is
  // open and past the last question of a run nothing is judged.
  void submit();
  // 次へ.
  void next();
  // Timer tick: elapsed time into Module1 and onto the screen.
  void tick();

  // Row of the question at the current position (0 for an empty entry).
  int currentRow() const;
  // Figure file of a row by the lookup rule; empty when it names none.
  QString figurePathOf(int row) const;

 private:
  void openAndLoad(CommonDialog& dialog, bool random);
  // False when the set was refused before anything changed.
  bool load(bool random);
  void judge(const QString& typed);
  bool showFigure(int row);

  Module1& m_;
  DialogBackend& dialogs_;
  Clock& clock_;
  Random& random_;
  StudyView& view_;
};

}  // namespace neka
