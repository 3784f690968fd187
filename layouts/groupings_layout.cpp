/*
 * Builds the complete layout of an employee-groupings listing from a Frame of positions and texts
 * plus the listing's own detail controls. frame wraps those controls in the detail band and adds
 * the hidden nro, which the group footer and the page footer count through the band's name.
 * Getters read the globals and the GroupingLine when they run, so the line must outlive the
 * layout; no getter captures the Frame.
 */
#include "layouts/groupings_layout.hpp"

#include <utility>

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"

namespace qaru::layouts::groupings {

namespace {
using namespace report;

// Captures t by reference and calls str() when the getter runs, so a later change of the global is
// shown. Pass a long-lived object: a temporary would dangle.
template <class Text>
Getter textOf(const Text& t) {
  return [&t] { return Value(t.str()); };
}

Band pageHeader(const Frame& f) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = f.header;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(760, 21, textOf(g.empresa), "@s100", 5000, Align::Center));
  c.push_back(pageNumberAt(6438, 10, "pPagina <<<#p").sized(1000, kReportLine));
  c.push_back(imageAt(83, 125, 573, 729, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(2240, 198, f.title, 3500).aligned(Align::Center));
  c.push_back(fixedText(802, 198, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(5979, 198, "Fecha :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(2240, 365, f.subtitle, 3500).aligned(Align::Center));
  c.push_back(fixedText(802, 365, f.reference, 1400));
  c.push_back(shownValue(802, 542, textOf(g.usuario), "@s12", 1000));
  c.push_back(fixedText(5979, 365, "Hora :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 365, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(shownValue(2240, 542, textOf(g.string99), "@s20", 3500, Align::Center));
  // The listing chooses x and width of each head, the row is fixed at 906; f.header has to be tall
  // enough to hold it.
  for (const Head& h : f.heads) c.push_back(fixedText(h.x, 906, h.text, h.width));
  return b;
}

Band groupHeader(const Frame& f) {
  const dict::Globals& g = dict::glo();
  // A groupWidth of 20 gives "@s20", used for both the field list and the value.
  const std::string picture = "@s" + std::to_string(f.groupWidth);
  Band b;
  b.name = "RPT:GROUPHEADER";
  b.at.height = f.groupHeaderHeight;
  b.controls.push_back(shownValue(656, 31, textOf(g.camrpmto), picture, 1400));
  // The value's box fills the space up to the description: a description at 3100 leaves 3100 -
  // 2073 = 1027. groupDescriptionX must therefore be greater than 2073.
  b.controls.push_back(shownValue(2073, 31, textOf(g.rpmto), picture, f.groupDescriptionX - 2073));
  b.controls.push_back(shownValue(f.groupDescriptionX, 31, textOf(g.descpmto), "@s50", 3900));
  return b;
}

Band groupFooter(const Frame& f, const GroupingLine& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = kGroupingGroupFooter;
  b.at.height = f.groupFooterHeight;
  b.controls.push_back(fixedText(2115, 0, "NUMERO DE EMPLEADOS POR", 1700));
  b.controls.push_back(shownValue(3833, 0, textOf(g.rpmto), "@s20", 1400));
  b.controls.push_back(lineCount(5260, 0, l.nro, kGroupingDetail, "@n-5", 600));
  return b;
}

Band pageFooter(const Frame& f, const GroupingLine& l) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = f.footer;
  b.controls.push_back(fixedText(3271, 31, "Total de Empleados en General:", 1650));
  // Reset by report, so this is a running count, while the group footer's belongs to its group.
  b.controls.push_back(lineCount(4948, 31, l.nro, kGroupingDetail, "@n-4", 600).resetOn(TotalReset::Report));
  return b;
}

}  // namespace

ReportLayout frame(const Frame& f, const GroupingLine& line, std::vector<Control> detail) {
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  l.area = f.area;
  l.font = Font{};
  l.pageHeader = pageHeader(f);
  l.pageFooter = pageFooter(f, line);
  l.breaks.push_back(classificationBreak(kGroupingGroup, groupHeader(f), groupFooter(f, line)));
  Band b;
  b.name = kGroupingDetail;
  b.at.height = 208;
  b.controls = std::move(detail);
  // Added after the listing's own fields, so their order and indexes in the band stay as the
  // caller gave them.
  b.controls.push_back(
      shownValue(f.nroX, 21, [&line] { return Value(line.nro); }, f.nroPicture, 100).hide());
  l.details.push_back(std::move(b));
  return l;
}

}  // namespace qaru::layouts::groupings
