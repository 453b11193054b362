#pragma once
// The grade file "seiseki": headerless 80-byte grade records, record number =
// student number.  Writing one grade touches only that grade's own 80 bytes,
// so students finishing at the same time on a shared folder never spoil each
// other's records.

#include <QString>
#include <functional>

#include "grades/seisekirecord.h"
#include "questionbank/module1.h"

namespace neka {

// The name of the grade file, in the question folder or the current folder.
inline QString gradeFileName() { return QStringLiteral("seiseki"); }

// The largest student number that gets a record.  Class and school numbers
// stay far below it; a slip of the finger ("1234567" for "12") would
// otherwise make the file grow by 80 bytes for every number skipped, up to
// gigabytes.  The largest file this allows is 99999 x 80 bytes, about 8 MB.
constexpr qint64 kLargestStudentNumber = 99999;

enum class StudentNumberProblem { None, Empty, NotANumber, BelowOne, TooLarge };

struct StudentNumber {
  qint64 record = 0;  // valid when problem is None
  StudentNumberProblem problem = StudentNumberProblem::None;
  bool ok() const { return problem == StudentNumberProblem::None; }
};

// The record number of a student number as typed: blanks around it (half or
// full width) are ignored, full-width digits, sign and point count like
// half-width ones, and a fraction is rounded to the nearest whole number, a
// half to the even neighbour (2.5 gives 2, 3.5 gives 4).
StudentNumber studentRecordNumber(const QString& typed);

enum class GradeWriteProblem { None, CannotOpen, ReadOnly, WriteFailed };

struct GradeWriteResult {
  GradeWriteProblem problem = GradeWriteProblem::None;
  QString path;    // the file, as an absolute path
  QString detail;  // the system's reason, when there is one
  bool ok() const { return problem == GradeWriteProblem::None; }
};

// Writes one grade at record `record` (1..kLargestStudentNumber) of the grade
// file at `path`, creating the file when missing.  Records skipped over read
// back as zero bytes.  A write that fails part-way touches no other record.
GradeWriteResult writeGradeRecord(const QString& path, qint64 record, const SeisekiRecord& rec);

// Reads every whole record of the grade file into the table (entries 1..n,
// entry 0 empty); a trailing part of a record is ignored.  A missing file is
// created empty and gives n = 0.  Returns false, with the table empty and the
// reason in *error, when the file cannot be opened or read.
bool readGradeTable(const QString& path, GradeTable& table, QString* error = nullptr);

// Reads the grade file as readGradeTable does, record by record in order,
// calling add(record, count): a run of never-written records comes as one
// call with its length, every other record with count 1.  Holds no table.
bool forEachGradeRun(const QString& path, const std::function<void(const SeisekiRecord&, qsizetype)>& add,
                     QString* error = nullptr);

// What the student is told when a grade was not stored.
QString gradeNotSavedMessage(const StudentNumber& number, const QString& typed);
QString gradeNotSavedMessage(const GradeWriteResult& result);
inline QString gradeSaveTitle() { return QStringLiteral("成績の保存"); }

}  // namespace neka
