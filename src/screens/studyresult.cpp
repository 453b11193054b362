#include "screens/studyresult.h"

#include "screens/form14.h"

namespace neka {

void kekkagamenhyouji(Form14&) {}
void kekkaprint(Form14&) {}
void insatusettei(Form14&) {}

}  // namespace neka
