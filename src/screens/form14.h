#pragma once
// Study screen.

#include "screens/form.h"

namespace neka {

class Form14 : public Form {
  Q_OBJECT
 public:
  explicit Form14(Screens& screens);
};

}  // namespace neka
