#pragma once
// Print screen (modal over the menu).

#include "screens/form.h"

namespace neka {

class Form10 : public Form {
  Q_OBJECT
 public:
  explicit Form10(Screens& screens);
  QAction *printset, *moninsatu, *fileprint;
};

}  // namespace neka
