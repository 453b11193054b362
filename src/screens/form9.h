#pragma once
// Grades screen (modal over the menu).

#include "screens/form.h"

namespace neka {

class Form9 : public Form {
  Q_OBJECT
 public:
  explicit Form9(Screens& screens);
};

}  // namespace neka
