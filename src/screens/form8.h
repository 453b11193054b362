#pragma once
// Blank record deletion (modal over the menu).

#include "screens/form.h"

namespace neka {

class Form8 : public Form {
  Q_OBJECT
 public:
  explicit Form8(Screens& screens);
  QPushButton* Command1;
};

}  // namespace neka
