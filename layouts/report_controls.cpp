#include "layouts/report_controls.hpp"

#include "platform/dictionary/dictionary_globals.hpp"

namespace qaru::layouts {

report::Band classificationGroupHeader(int height) {
  const dict::Globals& g = dict::glo();
  report::Band b;
  b.name = "RPT:GROUPHEADER";
  b.at.height = height;
  b.controls.push_back(shownValue(50, 31, [&g] { return Value(g.camrpmto.str()); }, "@s20", 1400));
  b.controls.push_back(shownValue(1500, 31, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  b.controls.push_back(shownValue(3000, 31, [&g] { return Value(g.descpmto.str()); }, "@s50", 3900));
  return b;
}

}  // namespace qaru::layouts
