/*
 * Keeps one guarded pointer per form and creates each form only when it is first needed. The menu
 * buttons either replace the menu with another screen or lay Form10, Form9 or Form8 over it,
 * application-modal. Forms leave by being hidden and then deleted later, so a form's own handler
 * can remove that form. The ending_ flag is set by endProgram or by the destructor; once it is
 * set, splashDone and showMenu open nothing new.
 */
#include "screens/screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/commondialog.h"
#include "screens/form1.h"
#include "screens/form10.h"
#include "screens/form11.h"
#include "screens/form12.h"
#include "screens/form14.h"
#include "screens/form2.h"
#include "screens/form3.h"
#include "screens/form4.h"
#include "screens/form6.h"
#include "screens/form8.h"
#include "screens/form9.h"

namespace neka {

Screens::Screens(Module1& m, Services& s) : m_(m), s_(s) {}

Form4* Screens::form4() const { return form4_; }
Form11* Screens::form11() const { return form11_; }
Form12* Screens::form12() const { return form12_; }
Form14* Screens::form14() const { return form14_; }
Form10* Screens::form10() const { return form10_; }
Form9* Screens::form9() const { return form9_; }
Form8* Screens::form8() const { return form8_; }
Form1* Screens::form1() const { return form1_; }
Form3* Screens::form3() const { return form3_; }
Form2* Screens::form2() const { return form2_; }

Screens::~Screens() {
  // ending_ is set before the deletes, so splashDone and showMenu return early from here on.
  ending_ = true;
  // Forms go without their unload handling.
  for (QWidget* w : std::initializer_list<QWidget*>{form4_, form11_, form2_, form12_, form14_, form10_, form9_,
                                                   form8_, form1_, form3_, form6_})
    delete w;
}

template <class F>
void Screens::dropForm(QPointer<F>& p) {
  // Unloading hides the form now and deletes it once its handler has
  // returned; hiding rather than closing never counts as the user closing
  // the last window.
  if (F* f = p.data()) {
    // The pointer is cleared before hiding, so code run by the hide already sees the form as
    // unloaded. A second dropForm on the same pointer then does nothing.
    p.clear();
    f->hide();
    f->deleteLater();
  }
}

void Screens::start() {
  form4_ = new Form4(*this);
  form4_->showCentred();
}

void Screens::splashDone() {
  if (ending_) return;
  loadForm2();
  showMenu();
  // The splash goes only after the menu is up, so a window is visible the whole time.
  dropForm(form4_);
}

Form2* Screens::loadForm2() {
  if (!form2_) form2_ = new Form2(*this);
  return form2_;
}

Form3* Screens::loadForm3() {
  if (!form3_) form3_ = new Form3(*this);
  return form3_;
}

Form6* Screens::loadForm6() {
  if (!form6_) form6_ = new Form6(*this);
  return form6_;
}

Form6* Screens::form6() const { return form6_; }

CommonDialog& Screens::questionDialog() {
  if (!questionDialog_) questionDialog_ = std::make_unique<CommonDialog>(*s_.dialogs);
  return *questionDialog_;
}

Form1* Screens::loadForm1() {
  if (!form1_) form1_ = new Form1(*this);
  return form1_;
}

void Screens::showMenu() {
  if (ending_) return;
  if (!form11_) form11_ = new Form11(*this);
  form11_->showCentred();
  form11_->Command2->setFocus();
}

void Screens::unloadMenu() { dropForm(form11_); }
void Screens::unloadForm2() { dropForm(form2_); }
void Screens::unloadForm12() { dropForm(form12_); }

void Screens::openStudy(short mode) {
  // The new screen is shown before the menu goes, so the program never
  // finds itself without a window in between.
  QPointer<Form11> menu = form11_;
  // form11_ is emptied while the new screen loads and shows, then restored only so unloadMenu can
  // drop it. If the menu was deleted meanwhile, menu is null and nothing is dropped.
  form11_.clear();
  m_.studyMode = mode;
  if (!form14_) form14_ = new Form14(*this);
  form14_->showCentred();
  if (menu) {
    form11_ = menu;
    unloadMenu();
  }
}

void Screens::openNewEntry() {
  QPointer<Form11> menu = form11_;
  form11_.clear();
  if (!form12_) form12_ = new Form12(*this);  // loading sets currentRecord to 1
  form12_->showCentred();
  if (menu) {
    form11_ = menu;
    unloadMenu();
  }
  // This is set after the form exists, so it shows the currentRecord that loading Form12 may have
  // just set.
  form12_->Text1->setText(QString::number(m_.currentRecord));
  form12_->Text2->setFocus();
}

void Screens::openModify() {
  QPointer<Form11> menu = form11_;
  form11_.clear();
  loadForm2()->showCentred();
  if (menu) {
    form11_ = menu;
    unloadMenu();
  }
}

void Screens::showModal(QWidget* w) {
  // Modality is set before the window is shown, since Qt applies it when the window is shown.
  w->setWindowModality(Qt::ApplicationModal);
  if (auto* f = qobject_cast<Form*>(w)) f->showCentred();
  else w->show();
}

void Screens::openPrint() {
  if (!form10_) form10_ = new Form10(*this);
  showModal(form10_);
}

void Screens::openGrades() {
  if (!form9_) form9_ = new Form9(*this);
  showModal(form9_);
}

void Screens::openBlankDelete() {
  if (!form8_) form8_ = new Form8(*this);
  showModal(form8_);
}

void Screens::endProgram() {
  if (ending_) return;
  ending_ = true;
  for (QWidget* w : std::initializer_list<QWidget*>{form4_, form11_, form2_, form12_, form14_, form10_, form9_,
                                                   form8_, form1_, form3_, form6_})
    if (w) w->hide();
  // Forms are only hidden here, not deleted. quit is called only when it was set.
  if (s_.quit) s_.quit();
}

}  // namespace neka
