#pragma once
// The two kinds of report control every employee listing places by hand: a
// fixed text and a shown value, each one line of Arial 8 high.
#include <string>
#include <utility>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

inline constexpr int kReportLine = 167;

inline report::Control fixedText(int x, int y, std::string t, int width) {
  return report::textAt(x, y, std::move(t)).sized(width, kReportLine);
}

inline report::Control shownValue(int x, int y, report::Getter g, std::string picture, int width,
                                  report::Align a = report::Align::Left) {
  return report::variableAt(x, y, std::move(g), std::move(picture))
      .sized(width, kReportLine)
      .aligned(a);
}

// The header of a classification group: the group's fields, its value and
// the description of that value (GLO:CAMRPMTO, GLO:RPMTO, GLO:DESCPMTO).
report::Band classificationGroupHeader(int height);

}  // namespace qaru::layouts
