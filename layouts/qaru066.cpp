#include "layouts/qaru065.hpp"

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

Band detail(const PactRow& r) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kPactDetail;
  b.at.height = 208;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(0, 21, [&r] { return Value(r.nro); }, "@n-5", 167, Align::Right));
  c.push_back(shownValue(604, 21, [&m] { return Value(m.apenmb.str()); }, "@s35", 2292));
  c.push_back(lineAt(3115, 135, 5667, 135));
  c.push_back(lineAt(5927, 135, 7333, 135));
  return b;
}

// Every page's foot counts the rows printed up to it, whatever the engine
// prints first when a row moves on to the next page.
Band pageFooter() {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {229, 10250, 8021, 240};
  b.controls.push_back(fixedText(2844, 42, "TOTAL DE EMPLEADOS EN GENERAL:", 2000));
  b.controls.push_back(countAt(4865, 42, "@n-5")
                           .sized(400, kReportLine)
                           .resetOn(TotalReset::Report)
                           .tallying({kPactDetail}));
  return b;
}

}  // namespace

// The sheet without classification: "Sin Clasificación" under the title and
// the column heads in the page header.
ReportLayout qaru066(const PactRow& row) {
  const pact_sheet::Placement p{.header = {229, 229, 8021, 1156},
                                .empresaX = 760,
                                .sistemaX = 760,
                                .refX = 760,
                                .usuarioX = 2135,
                                .logoX = 94,
                                .logoY = 73,
                                .logoWidth = 625,
                                .logoHeight = 938,
                                .refText = "Ref - Zebo:RptPactoND"};
  ReportLayout l;
  l.paper = letterPaper();
  l.area = {240, 1365, 8010, 8875};
  l.font = Font{};  // Arial 8
  l.pageHeader = pact_sheet::pageHeader(p);
  l.pageHeader->controls.push_back(
      fixedText(3461, 365, "Sin Clasificación", 1400).aligned(Align::Center));
  pact_sheet::columnHeads(*l.pageHeader, 927, 750, 4198, 6469);
  l.pageFooter = pageFooter();
  l.details.push_back(detail(row));
  return l;
}

}  // namespace qaru::layouts
