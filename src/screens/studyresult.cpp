#include "screens/studyresult.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>

#include "grades/gradefile.h"
#include "platform/commondialog.h"
#include "screens/form14.h"
#include "screens/form3.h"
#include "study/endofrun.h"

namespace neka {

void kekkagamenhyouji(Form14& f) {
  Module1& m = f.m();
  // No question answered yet: nothing to show.
  const std::optional<RunCounts> counts = runCounts(f.Text6->text(), f.Text7->text());
  if (!counts) return;
  m.runScore = static_cast<double>(runScore(*counts));
  const QString number = f.Text8->text();
  const QString name = f.Text9->text();

  Form3* result = f.screens().loadForm3();
  result->List1->addItems(
      resultLines(number, name, *counts, m.elapsedHours, m.elapsedMinutes, m.elapsedRestSeconds));
  const Evaluation e = evaluate(*counts);
  result->List1->addItem(evaluationPhrase(e));
  result->List1->scrollToBottom();
  switch (e) {
    case Evaluation::Taihen: f.taihenplay(); break;
    case Evaluation::Yoku: f.yokuplay(); break;
    case Evaluation::Mousukosi: f.mousukosiplay(); break;
  }
  result->showCentred();

  // The grade record, at the record number given by the student number.  A
  // grade that cannot be stored is not lost silently: the result stays on
  // screen and the student is told why.
  SeisekiRecord rec;
  rec.bango = number;
  rec.simei = name;
  rec.tokuten = QString::number(runScore(*counts));
  rec.seikaisu = QString::number(counts->correct);
  rec.mondaisu = QString::number(counts->answered);
  rec.jikan = QString::number(m.elapsedSeconds);
  const StudentNumber sn = studentRecordNumber(number);
  if (!sn.ok()) {
    f.sv().dialogs->messageBox(gradeNotSavedMessage(sn, number), gradeSaveTitle());
    return;
  }
  const GradeWriteResult written = writeGradeRecord(m.questionFolder + gradeFileName(), sn.record, rec);
  if (!written.ok()) f.sv().dialogs->messageBox(gradeNotSavedMessage(written), gradeSaveTitle());
}

void kekkaprint(Form14& f) {
  const std::optional<RunCounts> counts = runCounts(f.Text6->text(), f.Text7->text());
  if (!counts) return;  // nothing answered: no score to print
  f.m().runScore = printedScore(*counts);
  Printer& printer = *f.sv().printer;
  printer.setFontSize(12);
  printer.printLine(printedResultLine(f.Text8->text(), f.Text9->text(), *counts));
  printer.printLine(evaluationPhrase(evaluate(*counts)));
  endDocOrSay(printer, *f.sv().dialogs);
}

void insatusettei(Form14& f) {
  f.CommonDialog2->cancelError = false;
  f.CommonDialog2->flags = dialogflags::PrintSetup;
  f.CommonDialog2->showPrinter(*f.sv().printer);
}

}  // namespace neka
