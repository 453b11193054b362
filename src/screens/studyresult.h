#pragma once
// The study screen's result commands: 結果画面表示, 印刷(&p)/成績印刷 and
// 印刷設定(&S).

namespace neka {

class Form14;

void kekkagamenhyouji(Form14& f);  // 結果画面表示: result list, sound, grade record
void kekkaprint(Form14& f);        // 印刷(&p) and 成績印刷
void insatusettei(Form14& f);      // 印刷設定(&S)

}  // namespace neka
