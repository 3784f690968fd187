/*
 * Builds the address-label report without classification and the bands it shares with the
 * classified one. The shared builders take a Placement, so each report supplies its own
 * coordinates, title and reference while the contents stay the same. The bands hold callables that
 * read the globals, the current records and the caller's AddressLabel, so values are fetched when
 * a callable runs, not while the layout is built.
 */
#include "layouts/qaru062.hpp"

#include <utility>

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace address_labels {
using namespace report;

namespace {
constexpr int kLine = 135;
}  // namespace

// Leaves the line below the title to the caller: each report appends its own caption to the
// returned band. A change here shows in both label reports.
Band pageHeader(const Placement& p) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = p.header;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(p.empresaX, 21, [&g] { return Value(g.empresa.str()); }, "@s100", 4500));
  c.push_back(fixedText(p.titleX, p.titleY, p.title, 1700).aligned(Align::Center));
  c.push_back(pageNumberAt(6438, 10, "pPagina <<<#p").sized(1031, kLine));
  c.push_back(fixedText(p.sistemaX, p.sistemaY, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(5979, 198, "Fecha :", 760).sized(760, kLine).aligned(Align::Right));
  c.push_back(shownValue(6760, 198, [&g] { return Value(g.fecha); }, "@d6.", 917).sized(917, kLine));
  c.push_back(imageAt(63, 52, 542, 479, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(p.refX, 365, p.refText, 1500));
  c.push_back(shownValue(p.usuarioX, 365, [&g] { return Value(g.usuario.str()); }, "@s12", 1302)
                  .sized(1302, kLine));
  c.push_back(fixedText(5979, 365, "Hora :", 760).sized(760, kLine).aligned(Align::Right));
  c.push_back(shownValue(6760, 365, [&g] { return Value(g.hora); }, "@t4.", 917).sized(917, kLine));
  return b;
}

// Keeps a reference to l inside the callables, so the caller's AddressLabel must outlive the
// layout and be updated in place for each employee. The address and city come from the current
// employee and city records, which must both be loaded before the label prints.
Band label(const AddressLabel& l, const Placement& p) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kLabelDetail;
  b.at.height = kLabelHeight;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(813, 42, [&l] { return Value(l.presentacion); }, "@s10", 900));
  c.push_back(shownValue(813, p.nameY, [&m] { return Value(m.apenmb.str()); }, "@s35", 2250)
                  .sized(2250, 177));
  c.push_back(shownValue(813, p.addressY, [] { return Value(dict::emp().direccion.str()); }, "@s30", 2600));
  c.push_back(shownValue(813, p.cityY, [] { return Value(dict::ciu().nombre.str()); }, "@s30", 2600));
  // Hidden, so the 1 in nro does not appear on the label.
  c.push_back(shownValue(7521, 302, [&l] { return Value(l.nro); }, "@n-2", 150).hide());
  return b;
}

// Counts by adding: nro is 1 on a printed label, so three labels give 3. The tally is tied to the
// detail band by name, which is why label and this function use the same kLabelDetail. The reset
// point is left to the caller.
Control labelCount(const AddressLabel& l, int x, int y, int width, const char* picture) {
  return sumAt(x, y, [&l] { return Value(l.nro); }, picture).sized(width, 177).tallying({kLabelDetail});
}

Band pageFooter(const AddressLabel& l) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {240, 10281, 8000, 219};
  b.controls.push_back(fixedText(3271, 42, "Total de Empleados en General:", 1650));
  // Resetting on the report rather than the page carries the count forward: with 12 labels on the
  // first page and 5 on the second, the second foot shows 17.
  b.controls.push_back(labelCount(l, 4948, 42, 500, "@n-4").resetOn(TotalReset::Report));
  return b;
}

}  // namespace address_labels

// The labels without classification: "SIN CLASIFICACIÓN" under the title and
// twelve labels of 760 in the body of 9396.
report::ReportLayout qaru062(const AddressLabel& label) {
  const address_labels::Placement p{.header = {219, 250, 8010, 625},
                                    .empresaX = 698,
                                    .sistemaX = 698,
                                    .sistemaY = 198,
                                    .refX = 698,
                                    .usuarioX = 2542,
                                    .title = "LABEL DE LOS EMPLEADOS",
                                    .titleX = 3698,
                                    .titleY = 156,
                                    .refText = "Ref - Zebo:RptLabelND",
                                    .nameY = 208,
                                    .addressY = 375,
                                    .cityY = 531};
  report::ReportLayout l;
  l.paper = report::userPaper(8500, 11000);
  // Twelve labels of 760 take 9120 of the 9396; a thirteenth would need 9880. The body ends at 865
  // + 9396 = 10261, just above the page footer at 10281.
  l.area = {219, 865, 8000, 9396};
  l.font = report::Font{};  // Arial 8
  l.pageHeader = address_labels::pageHeader(p);
  // The header must be assigned before this line, since the caption is appended to the band
  // already stored in the layout.
  l.pageHeader->controls.push_back(fixedText(3906, 323, "SIN CLASIFICACIÓN", 1300));
  l.pageFooter = address_labels::pageFooter(label);
  l.details.push_back(address_labels::label(label, p));
  return l;
}

}  // namespace qaru::layouts
