#pragma once
// Window layouts place controls in dialog units, which follow the window's
// own font: a horizontal unit is a quarter of the font's average character
// width, a vertical unit an eighth of its height. The window's own font is
// the system's window font; the font a layout names is the one its controls
// draw their texts in, and it does not change the units.
#include <QFont>
#include <QRect>

#include "framework/window/control.hpp"

namespace qaru::qt {

struct DialogUnits {
  double x = 2.0;  // pixels per horizontal dialog unit
  double y = 2.0;
  QRect toPixels(const Rect& r) const;
  int width(int units) const;
  int height(int units) const;
};

// Pixels per dialog unit for a font, measured with its own metrics: the
// average width is that of the 52 letters, rounded to whole pixels, and the
// height the font's whole-pixel character height.
DialogUnits dialogUnitsFor(const QFont& font);

// The font a window measures its dialog units in: the system's window font,
// 10 points, at the screen's resolution.
QFont systemWindowFont();

// The Qt font for a layout font; an empty face is the system's dialog face,
// 8 points.
QFont windowFont(const Font& font);

}  // namespace qaru::qt
