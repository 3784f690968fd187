#pragma once
// Window layouts place controls in dialog units, which follow the window's
// font: a horizontal unit is a quarter of the font's average character width,
// a vertical unit an eighth of its height.
#include <QFont>
#include <QRect>

#include "framework/window/control.hpp"

namespace qaru::qt {

struct DialogUnits {
  double x = 1.5;  // pixels per horizontal dialog unit
  double y = 1.625;
  QRect toPixels(const Rect& r) const;
  int width(int units) const;
  int height(int units) const;
};

// Pixels per dialog unit for a font, measured with its own metrics.
DialogUnits dialogUnitsFor(const QFont& font);

// The Qt font for a layout font; an empty face is the system's dialog face,
// 8 points.
QFont windowFont(const Font& font);

}  // namespace qaru::qt
