#pragma once
// The screen flow: which forms are loaded, and how they replace or overlay
// the main menu.  "Load" creates a form, "unload" deletes it.  Screens that
// replace the menu are shown modeless; Form10, Form9 and Form8 lie modally
// over it.  Ending the program runs no further screen events.

#include <QObject>
#include <QPointer>
#include <memory>

#include "questionbank/module1.h"
#include "screens/services.h"

namespace neka {

class CommonDialog;
class Form1;
class Form2;
class Form3;
class Form4;
class Form6;
class Form8;
class Form9;
class Form10;
class Form11;
class Form12;
class Form14;

class Screens : public QObject {
  Q_OBJECT
 public:
  Screens(Module1& m, Services& s);
  ~Screens() override;

  Module1& module() { return m_; }
  Services& services() { return s_; }

  // Start-up: shows the splash; its timer goes on to the menu.
  void start();
  // The splash timer's work: load Form2 hidden, unload the splash, show the menu.
  void splashDone();

  // Loaded forms (null when not loaded).
  Form4* form4() const;
  Form11* form11() const;
  Form12* form12() const;
  Form14* form14() const;
  Form10* form10() const;
  Form9* form9() const;
  Form8* form8() const;
  Form1* form1() const;
  Form3* form3() const;
  // Form2 loaded on demand (hidden until shown).
  Form2* loadForm2();
  Form2* form2() const;
  // Form3 and Form1 loaded on demand (not shown).
  Form3* loadForm3();
  Form1* loadForm1();
  // The figure window of the authoring screens, loaded on first use and then
  // only shown and hidden.
  Form6* loadForm6();
  Form6* form6() const;
  // The dialog that chooses question files on the authoring screens; it
  // keeps the last name chosen.
  CommonDialog& questionDialog();

  // Loads (afresh if it was unloaded) and shows the main menu.
  void showMenu();
  // Unloads the menu.
  void unloadMenu();
  void unloadForm2();
  void unloadForm12();

  // The menu's buttons.
  void openStudy(short mode);
  void openNewEntry();
  void openModify();
  void openPrint();
  void openGrades();
  void openBlankDelete();

  // Ends the program at once: every form goes without its unload handling.
  void endProgram();
  bool ending() const { return ending_; }

 private:
  template <class F>
  void dropForm(QPointer<F>& p);
  void showModal(QWidget* w);

  Module1& m_;
  Services& s_;
  bool ending_ = false;
  QPointer<Form4> form4_;
  QPointer<Form11> form11_;
  QPointer<Form2> form2_;
  QPointer<Form12> form12_;
  QPointer<Form14> form14_;
  QPointer<Form10> form10_;
  QPointer<Form9> form9_;
  QPointer<Form8> form8_;
  QPointer<Form1> form1_;
  QPointer<Form3> form3_;
  QPointer<Form6> form6_;
  std::unique_ptr<CommonDialog> questionDialog_;
};

}  // namespace neka
