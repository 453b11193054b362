#pragma once
// Result list of a drill.

#include "screens/form.h"

namespace neka {

class Form3 : public Form {
  Q_OBJECT
 public:
  explicit Form3(Screens& screens);
};

}  // namespace neka
