#pragma once
#include <cstdint>
#include <optional>
// The two kinds of report control every employee listing places by hand: a
// fixed text and a shown value, each one line of Arial 8 high.
#include <string>
#include <utility>
#include <vector>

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

// Where a classification group's three texts stand: the group's fields, its
// value and the description of that value (GLO:CAMRPMTO, GLO:RPMTO,
// GLO:DESCPMTO), one line high.
struct GroupTextsAt {
  int y = 31;
  int fieldsX = 50, valueX = 1500, descriptionX = 3000;
  int fieldsWidth = 1400, valueWidth = 1400, descriptionWidth = 3900;
  const char* fieldsPicture = "@s20";
  const char* valuePicture = "@s20";
};
void addClassificationGroupTexts(std::vector<report::Control>& c, const GroupTextsAt& at);

// The header of a classification group: its three texts alone.
report::Band classificationGroupHeader(int height, const GroupTextsAt& at = {});

// Where the run's date and time stand at the right of a page header:
// "Fecha :" over "Hora :", right-aligned in the label's width, each followed
// by GLO:FECHA or GLO:HORA.
struct RunStampAt {
  int labelX = 5979, valueX = 6760;
  int dateY = 198, timeY = 365;
  int labelWidth = 700;
};
void addRunDateAndTime(std::vector<report::Control>& c, const RunStampAt& at = {});

// The group per classification value: a break on GLO:RPMTO, the key the
// grouping-break procedures leave for each record (a report may print no
// header or no footer for it).
report::Break classificationBreak(std::string name, std::optional<report::Band> header,
                                  std::optional<report::Band> footer);

// The count of a report's printed lines: the sum of LOC:NRO, 1 on every
// line of the detail band `band`, right-aligned in `width`.
report::Control lineCount(int x, int y, const std::int32_t& nro, std::string band,
                          std::string picture, int width = 500);

}  // namespace qaru::layouts
