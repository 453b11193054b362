#pragma once
// Module1: the state every screen shares for one run of the program.  The
// application owns one instance and hands it to the screens; tests make a
// fresh one each.

#include <QString>
#include <QStringList>
#include <array>

#include "questionbank/questiontable.h"

namespace neka {

// Grade table: six parallel text arrays; entry k is record k of the grade
// file, entry 0 stays empty.  It grows with the file.
struct GradeTable {
  QStringList bango, simei, tokuten, seikaisu, mondaisu, jikan;
  // Number of records held (entries 1..count()).
  int count() const { return bango.isEmpty() ? 0 : int(bango.size()) - 1; }
  void clear() {
    for (QStringList* l : {&bango, &simei, &tokuten, &seikaisu, &mondaisu, &jikan}) {
      l->clear();
      l->append(QString());
    }
  }
};

struct Module1 {
  // Question bank.
  QuestionTable table;
  int currentRecord = 0;
  QString questionFilePath;
  QString questionFolder;  // empty, or a folder ending in the separator
  int questionsSaved = 0;

  // Study run.
  static constexpr int kOrderLast = 1000;
  static constexpr int kPressLast = 200;
  short studyMode = 0;  // 1 random, anything else sequential
  int questionCount = 0;
  int correctCount = 0;
  int studyPos = 0;
  std::array<int, kOrderLast + 1> StudyOrder{};  // 0 reads as an empty entry
  int startSeconds = 0;
  std::array<QString, 3> startParts;  // hour, minute, second of the last start reading
  std::array<QString, 3> nowParts;    // the same for the timer's readings
  int pressNo = 0;
  std::array<QString, kPressLast + 1> pressKeys;
  int elapsedSeconds = 0;
  int elapsedHours = 0;
  int elapsedMinutes = 0;
  int elapsedRestSeconds = 0;
  double runScore = 0;

  // Grades.
  GradeTable grades;
};

}  // namespace neka
