#pragma once
// Grade list.

#include "screens/form.h"

namespace neka {

class Form1 : public Form {
  Q_OBJECT
 public:
  explicit Form1(Screens& screens);
};

}  // namespace neka
