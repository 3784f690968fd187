/*
 * Builds the classified signature sheet, along with the page header and column heads it shares
 * with the unclassified one. The shared parts take their positions from the caller, and the
 * caption under the title is appended by each sheet. Values come through callables over the
 * dictionary globals, the module globals and the caller's PactRow, so the caller updates those in
 * place between rows and keeps the row alive as long as the layout.
 */
#include "layouts/qaru065.hpp"

#include <utility>

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"

namespace qaru::layouts {

namespace pact_sheet {
using namespace report;

// Reads the company, user and time stamps from the dictionary globals, but the agreement's dates
// from the module globals, so both sets must be filled before printing.
Band pageHeader(const Placement& p) {
  const dict::Globals& g = dict::glo();
  const ModuleGlobals& m = glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = p.header;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(p.empresaX, 21, [&g] { return Value(g.empresa.str()); }, "@s100", 5500,
                         Align::Center));
  c.push_back(imageAt(p.logoX, p.logoY, p.logoWidth, p.logoHeight, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(2094, 198, "PLANILLA DE FIRMAS DEL PACTO COLECTIVO", 4135).aligned(Align::Center));
  c.push_back(pageNumberAt(6438, 10, "pPagina <<<#p").sized(1000, kReportLine));
  c.push_back(fixedText(p.sistemaX, 198, "Sistema - Tornavex", 1300));
  c.push_back(fixedText(5979, 198, "Fecha :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(p.refX, 365, p.refText, 1350));
  c.push_back(shownValue(p.usuarioX, 365, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(fixedText(5979, 365, "Hora :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 365, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(fixedText(2094, 583,
                        "Quienes a continuación firmamos, con nuestro número de cedula, nos adherimos ",
                        4135));
  // The second line of the sentence is laid out piece by piece and the widths have to chain. This
  // text ends at 2688 + 1300 = 3988, the first date runs from 4021 to 4621, "hasta" from 4635 to
  // 4965, and the last date starts at 4979. Widening one piece means shifting those after it.
  c.push_back(fixedText(2688, 760, "al pacto colectivo desde", 1300));
  c.push_back(shownValue(4021, 760, [&m] { return Value(m.f_d); }, "@d6.", 600));
  c.push_back(fixedText(4635, 760, "hasta", 330));
  c.push_back(shownValue(4979, 760, [&m] { return Value(m.f_h); }, "@d6.", 600));
  return b;
}

// Appends to a band the caller already owns, so the heads can stand in a group header here and in
// the page header on the unclassified sheet.
void columnHeads(Band& band, int y, int trabajadorX, int firmaX, int cedulaX) {
  band.controls.push_back(fixedText(trabajadorX, y, "TRABAJADOR", 1000));
  band.controls.push_back(fixedText(firmaX, y, "FIRMA", 600));
  band.controls.push_back(fixedText(cedulaX, y, "CEDULA", 700));
}

}  // namespace pact_sheet

namespace {
using namespace report;

// Repeats the column heads in each group, below the classification values. The heads sit at 198 in
// a band of 438, leaving room beneath them before the first row.
Band groupHeader() {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPHEADER";
  b.at.height = 438;
  b.controls.push_back(shownValue(802, 10, [&g] { return Value(g.camrpmto.str()); }, "@s20", 1250));
  b.controls.push_back(shownValue(2073, 10, [&g] { return Value(g.rpmto.str()); }, "@s20", 1450));
  b.controls.push_back(shownValue(3542, 10, [&g] { return Value(g.descpmto.str()); }, "@s50", 3400));
  pact_sheet::columnHeads(b, 198, 771, 4656, 6875);
  return b;
}

// The running number comes from csc, since nro stays at 1 on this sheet to serve the count.
Band detail(const PactRow& r) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kPactDetail;
  b.at.height = 208;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(0, 21, [&r] { return Value(r.csc); }, "@n-5", 260, Align::Right));
  c.push_back(shownValue(771, 21, [&m] { return Value(m.apenmb.str()); }, "@s35", 2292));
  // The first rule is for the signature and the second for the card number. They run from 3563 to
  // 6115 and from 6313 to 7928, so the heads at 4656 and 6875 fall above them; move the heads and
  // the rules together.
  c.push_back(lineAt(3563, 125, 6115, 125));
  c.push_back(lineAt(6313, 125, 7928, 125));
  c.push_back(shownValue(7950, 21, [&r] { return Value(r.nro); }, "@n-2", 50).hide());
  return b;
}

// Counts the detail rows of one group and names the classification value beside the figure. The
// band name passed to lineCount must stay the one that detail uses.
Band groupFooter(const PactRow& r) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPFOOTER";
  b.at.height = 208;
  b.controls.push_back(fixedText(2802, 21, "NRO DE EMPLEADOS: ", 1150));
  b.controls.push_back(lineCount(4000, 21, r.nro, kPactDetail, "@n-5", 300));
  b.controls.push_back(fixedText(4406, 21, "POR", 250));
  b.controls.push_back(shownValue(4656, 21, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  return b;
}

Band pageFooter(const PactRow& r) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {229, 10219, 8010, 281};
  b.controls.push_back(fixedText(3083, 42, "TOTAL DE EMPLEADOS EN GENERAL:", 2000));
  // Resets on the report, so the foot of each page carries on from the page before instead of
  // starting again.
  b.controls.push_back(lineCount(5104, 42, r.nro, kPactDetail, "@n-5", 300).resetOn(TotalReset::Report).aligned(Align::Left));
  return b;
}

}  // namespace

// The classified sheet: the classification word under the title, the
// column heads at the head of every group, a count per group.
ReportLayout qaru065(const PactRow& row) {
  const dict::Globals& g = dict::glo();
  const pact_sheet::Placement p{.header = {229, 229, 8010, 1042},
                                .empresaX = 1200,
                                .sistemaX = 708,
                                .refX = 708,
                                .usuarioX = 2083,
                                .logoX = 63,
                                .logoY = 63,
                                .logoWidth = 542,
                                .logoHeight = 760,
                                .refText = "Ref - Zebo:RptPacto"};
  ReportLayout l;
  l.paper = letterPaper();
  // The body starts where the page header ends: 229 + 1042 = 1271. A change to the header's height
  // has to be matched here.
  l.area = {219, 1271, 8010, 8969};
  l.font = Font{};  // Arial 8
  l.pageHeader = pact_sheet::pageHeader(p);
  // Centred under the title: the title's middle is 2094 + 4135 / 2, about 4161, and this field's
  // is 3461 + 700 = 4161.
  l.pageHeader->controls.push_back(
      shownValue(3461, 365, [&g] { return Value(g.string99.str()); }, "@s20", 1400, Align::Center));
  l.pageFooter = pageFooter(row);
  l.breaks.push_back(classificationBreak(kPactGroup, groupHeader(), groupFooter(row)));
  l.details.push_back(detail(row));
  return l;
}

}  // namespace qaru::layouts
