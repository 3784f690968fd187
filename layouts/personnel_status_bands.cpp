/*
 * Builds the classification break of the personnel status layouts and the head count for their
 * page footers. Both counts tally the same detail band, so a layout must print its employees on
 * kStatusDetail to have them counted.
 */
#include "layouts/personnel_status_bands.hpp"

#include "frame/globals.hpp"
#include "layouts/personnel_status.hpp"
#include "layouts/report_controls.hpp"

namespace qaru::layouts {

using namespace report;

Band statusGroupFooter(int x, int countX) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = kStatusGroupFooter;
  b.at.height = 229;
  b.controls.push_back(fixedText(x, 31, "TOTAL DE EMPLEADOS POR", 1700));
  // The getter reads the group value when it is called, not when the band is built.
  b.controls.push_back(shownValue(x + 1750, 31, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  Control count = countAt(countX, 31, "@n-5");
  count.sized(500, kReportLine).aligned(Align::Right).tallying({kStatusDetail});
  b.controls.push_back(std::move(count));
  return b;
}

Control statusRunningCount(int x, int y, std::string picture) {
  Control count = countAt(x, y, std::move(picture));
  count.sized(500, kReportLine).aligned(Align::Right).tallying({kStatusDetail});
  // Resetting on the report carries this count across groups and pages.
  count.resetOn(TotalReset::Report);
  return count;
}

Break statusGroupBreak(int x, int countX) {
  return classificationBreak(kStatusGroup, classificationGroupHeader(229), statusGroupFooter(x, countX));
}

}  // namespace qaru::layouts
