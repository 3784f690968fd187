#include "framework/qt/dialog_units.hpp"

#include <QFontMetrics>
#include <cmath>

namespace qaru::qt {

QRect DialogUnits::toPixels(const Rect& r) const {
  return QRect(int(std::lround(r.x * x)), int(std::lround(r.y * y)), width(r.width), height(r.height));
}

int DialogUnits::width(int units) const { return int(std::lround(units * x)); }
int DialogUnits::height(int units) const { return int(std::lround(units * y)); }

DialogUnits dialogUnitsFor(const QFont& font) {
  const QFontMetrics metrics(font);
  // The average over the letters, as dialog boxes have always measured it,
  // rather than the face's declared average, which some faces understate.
  static const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const int average = int(std::lround(double(metrics.horizontalAdvance(letters)) / letters.size()));
  DialogUnits units;
  if (average > 0) units.x = average / 4.0;
  if (metrics.height() > 0) units.y = metrics.height() / 8.0;
  return units;
}

QFont systemWindowFont() {
  // The layouts were drawn against the system's window font, whose letters
  // average 8 pixels on a 96 DPI screen, while their controls draw in Arial
  // 8; measured on Arial 8 itself (6 pixels) every prompt of the parameter
  // windows would run into the entry it names, and "Clasificación" would not
  // fit its button.
  QFont font("System");
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(10);
  return font;
}

QFont windowFont(const Font& font) {
  QFont result(font.face.empty() ? QString("Microsoft Sans Serif") : QString::fromStdString(font.face));
  result.setStyleHint(QFont::SansSerif);
  result.setPointSize(font.size > 0 ? font.size : 8);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  return result;
}

}  // namespace qaru::qt
