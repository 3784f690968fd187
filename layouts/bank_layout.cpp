/*
 * Builds the part of the cheque list and the bank account list that is the same in both: paper,
 * page header, one group break and page footer. frame assembles the bands from the helpers above
 * it and leaves details empty, so its caller has to add a band named kBankDetail, the name both
 * footers count. Fields hold getters, not values: globals and the BankLine are read when a getter
 * runs and must outlive the layout.
 */
#include "layouts/bank_layout.hpp"

#include <utility>

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"

namespace qaru::layouts::bank {

using namespace report;

Control text(int x, int y, std::string t, int width) {
  return fixedText(x, y, std::move(t), width);
}

Control shown(int x, int y, Getter g, std::string picture, int width, Align a) {
  return shownValue(x, y, std::move(g), std::move(picture), width, a);
}

// The getter keeps the address of line, so a temporary BankLine would leave it dangling.
Control hiddenNro(int x, const BankLine& line) {
  const BankLine* l = &line;
  return shown(x, 21, [l] { return Value(l->nro); }, "@n-2", 150).hide();
}

namespace {

Band pageHeader(const Title& t, int height) {
  const dict::Globals& g = dict::glo();
  const ModuleGlobals& m = glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {240, 180, 8000, height};
  std::vector<Control>& c = b.controls;
  c.push_back(imageAt(0, 0, 573, 729, "KELDOR.JPG").named("logo"));
  c.push_back(shown(650, 0, [&g] { return Value(g.empresa.str()); }, "@s40", 2600));
  c.push_back(text(650, 177, "Sistema - Tornavex", 1500));
  c.push_back(text(650, 354, t.reference, 1600));
  c.push_back(shown(650, 531, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  Font bold;
  bold.points = 10;
  bold.bold = true;
  // y moves 187 down per title line and then places the date row, so the row follows the number of
  // lines: two titles sit at 177 and 364, the dates at 551. A longer title needs a larger height
  // from the caller.
  int y = 177;
  for (const char* line : t.lines) {
    c.push_back(text(2400, y, line, 3200).aligned(Align::Center).inFont(bold));
    y += 187;
  }
  c.push_back(text(2850, y, t.from, 450).aligned(Align::Right));
  c.push_back(shown(3350, y, [&m] { return Value(m.f_d); }, "@d6.", 800));
  c.push_back(text(4200, y, t.to, 450).aligned(Align::Right));
  c.push_back(shown(4700, y, [&m] { return Value(m.f_h); }, "@d6.", 800));
  c.push_back(pageNumberAt(6500, 0, "pPagina <<<#p").sized(1400, kReportLine));
  c.push_back(text(6250, 177, "Fecha :", 650).aligned(Align::Right));
  c.push_back(shown(6950, 177, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(text(6250, 354, "Hora :", 650).aligned(Align::Right));
  c.push_back(shown(6950, 354, [&g] { return Value(g.hora); }, "@t4.", 900));
  return b;
}

Band groupHeader() {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER1";
  b.at.height = 229;
  b.controls.push_back(shown(94, 31, [&g] { return Value(g.camrpmto.str()); }, "@s20", 1400));
  b.controls.push_back(shown(1600, 31, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  b.controls.push_back(shown(3100, 31, [&g] { return Value(g.descpmto.str()); }, "@s50", 3900));
  return b;
}


Band groupFooter(const BankLine& line) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = kBankGroupFooter;
  b.at.height = 198;
  b.controls.push_back(text(2100, 10, "TOTAL DE EMPLEADOS POR", 1700));
  b.controls.push_back(shown(3850, 10, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  b.controls.push_back(lineCount(5300, 10, line.nro, kBankDetail, "@n-5", 600));
  return b;
}

Band pageFooter(const BankLine& line) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  // Both geometries in the header end the body at 10271 (1417 + 8854, 1354 + 8917). This band
  // starts 10 below that and ends at 10500, inside the 11000 page.
  b.at = {240, 10281, 8000, 219};
  b.controls.push_back(text(2800, 31, "Total de Empleados en General:", 2300));
  // Same count as in the group footer, but reset by report, so it carries on across groups and
  // pages.
  b.controls.push_back(lineCount(5300, 31, line.nro, kBankDetail, "@n-4", 600).resetOn(TotalReset::Report));
  return b;
}

}  // namespace

ReportLayout frame(const Title& title, Area area, int headerHeight, const BankLine& line) {
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  l.area = area;
  l.font = Font{};
  l.pageHeader = pageHeader(title, headerHeight);
  l.pageFooter = pageFooter(line);
  l.breaks.push_back(classificationBreak(kBankGroup, groupHeader(), groupFooter(line)));
  return l;
}

}  // namespace qaru::layouts::bank
