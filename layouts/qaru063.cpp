/*
 * Builds the classified address labels by wrapping the shared page header, label and page footer
 * around a group break on the classification value. The group header and footer are the bands of
 * its own; they read the classification from the dictionary globals, which therefore have to match
 * the group being printed. The label passed in is held by reference and must outlive the layout.
 */
#include "layouts/qaru062.hpp"

#include <utility>

#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

// Shows the three classification globals side by side; the callables read them when they run, so
// one band serves every group.
Band groupHeader() {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPHEADER";
  b.at.height = 229;
  b.controls.push_back(shownValue(802, 10, [&g] { return Value(g.camrpmto.str()); }, "@s20", 1313).sized(1313, 177));
  b.controls.push_back(shownValue(2073, 10, [&g] { return Value(g.rpmto.str()); }, "@s20", 1406).sized(1406, 177));
  b.controls.push_back(shownValue(3531, 10, [&g] { return Value(g.descpmto.str()); }, "@s50", 3375).sized(3375, 177));
  return b;
}

Band groupFooter(const AddressLabel& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPFOOTER";
  b.at.height = 167;
  b.controls.push_back(fixedText(2635, 21, "Total de Empleados Por", 1150));
  b.controls.push_back(shownValue(3833, 21, [&g] { return Value(g.rpmto.str()); }, "@s20", 1344).sized(1344, 177));
  // Uses the same sum as the page footer but without the report-wide reset, because this figure
  // belongs to one group.
  b.controls.push_back(address_labels::labelCount(l, 5260, 21, 396, "@n-5"));
  return b;
}

}  // namespace

// The classified labels: the classification word under the title, a header
// and a count per group.
report::ReportLayout qaru063(const AddressLabel& label) {
  const dict::Globals& g = dict::glo();
  // Sets the second to fourth label lines at 188, 333 and 479, slightly tighter than in the
  // unclassified report.
  const address_labels::Placement p{.header = {229, 260, 8010, 646},
                                    .empresaX = 740,
                                    .sistemaX = 729,
                                    .sistemaY = 188,
                                    .refX = 729,
                                    .usuarioX = 2229,
                                    .title = "LABEL DE EMPLEADOS",
                                    .titleX = 3573,
                                    .titleY = 177,
                                    .refText = "Ref - Zebo:RptLabel",
                                    .nameY = 188,
                                    .addressY = 333,
                                    .cityY = 479};
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  // The body is shorter than in the unclassified report. Eleven labels take 8360, and one group
  // header and footer add 229 + 167 = 396, giving 8756 of the 8854 available.
  l.area = {240, 1417, 8000, 8854};
  l.font = Font{};  // Arial 8
  l.pageHeader = address_labels::pageHeader(p);
  // The caption is a global read through a callable, not fixed text, so it follows the
  // classification chosen for the run.
  l.pageHeader->controls.push_back(
      shownValue(3521, 354, [&g] { return Value(g.string99.str()); }, "@s20", 1400, Align::Center));
  l.pageFooter = address_labels::pageFooter(label);
  l.breaks.push_back(classificationBreak(kLabelGroup, groupHeader(), groupFooter(label)));
  l.details.push_back(address_labels::label(label, p));
  return l;
}

}  // namespace qaru::layouts
