#pragma once
// Form layouts are given in twips (1/1440 inch): 15 twips make one pixel at
// 96 dpi.  Qt scales pixels for high-dpi screens by itself.

#include <QRect>
#include <QWidget>
#include <cmath>

namespace neka {

inline int twips(int t) { return static_cast<int>(std::lround(t / 15.0)); }
inline QRect twipsRect(int left, int top, int width, int height) {
  return QRect(twips(left), twips(top), twips(width), twips(height));
}
inline void placeTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(twipsRect(left, top, width, height));
}

}  // namespace neka
