#include "frame/globals.hpp"
#include "layouts/headcount_layouts.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

Band pageHeader(const HeadcountLine& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {229, 219, 7865, 1000};
  std::vector<report::Control>& c = b.controls;
  c.push_back(shownValue(802, 10, [&g] { return Value(g.empresa.str()); }, "@s100", 5000));
  c.push_back(pageNumberAt(6438, 10, "pPagina <<<#p").sized(1000, kReportLine));
  c.push_back(fixedText(802, 198, "Sistema - Tornavex", 1400));
  c.push_back(fixedText(2400, 198, "INFORME DE NRO DE PERSONAS POR", 2300));
  c.push_back(shownValue(4550, 198, [&l] { return Value(l.string); }, "@s20", 1300));
  c.push_back(fixedText(5979, 198, "Fecha :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(802, 365, "Ref - Zebo:RptNroEmp", 1400));
  c.push_back(shownValue(2281, 365, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(fixedText(3300, 365, "Sin Clasificación", 1500).aligned(Align::Center));
  c.push_back(fixedText(5979, 365, "Hora :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 365, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(imageAt(83, 125, 573, 729, "KELDOR.JPG").named("logo"));
  c.push_back(fixedText(802, 800, "CODIGO", 1000));
  c.push_back(fixedText(2400, 800, "DESCRIPCION", 2000));
  c.push_back(fixedText(5200, 800, "NUMERO DE PERSONAS", 1600));
  return b;
}

Band detail(const HeadcountLine& l) {
  const ModuleGlobals& m = glo();
  Band b;
  b.name = kHeadcountDetail;
  b.at.height = 104;
  std::vector<report::Control>& c = b.controls;
  c.push_back(shownValue(802, 0, [] { return Value(dict::emp().empleado.str()); }, "@s12", 800).hide());
  c.push_back(shownValue(1700, 0, [&m] { return Value(m.apenmb.str()); }, "@s35", 2400).hide());
  c.push_back(shownValue(4200, 0, [&l] { return Value(l.nro); }, "@n-9", 600).hide());
  return b;
}

// The count of the employees: the sum of LOC:NRO, 1 on every counted one.
report::Control headcount(int x, int y, const HeadcountLine& l) {
  report::Control sum = sumAt(x, y, [&l] { return Value(l.nro); }, "@n-12");
  sum.sized(900, kReportLine).tallying({kHeadcountDetail});
  return sum;
}

Band groupFooter(const HeadcountLine& l) {
  Band b;
  b.name = "RPT:GROUPFOOTER";
  b.at.height = 208;
  b.controls.push_back(shownValue(802, 20, [&l] { return Value(l.clase); }, "@s20", 1500));
  b.controls.push_back(shownValue(2400, 20, [&l] { return Value(l.descripcion); }, "@s30", 2700));
  b.controls.push_back(headcount(5400, 20, l));
  return b;
}

Band pageFooter(const HeadcountLine& l) {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {229, 10300, 7865, 240};
  b.controls.push_back(fixedText(2400, 31, "Total de Empleados en General:", 2300));
  b.controls.push_back(headcount(5400, 31, l).resetOn(TotalReset::Report));
  return b;
}

}  // namespace

ReportLayout qaru080(const HeadcountLine& line) {
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  l.area = {229, 1229, 7865, 9052};
  l.font = report::Font{};
  l.pageHeader = pageHeader(line);
  l.pageFooter = pageFooter(line);
  Break group;
  group.name = "LOC:CLASE";
  group.key = [&line] { return Value(line.clase); };
  group.footer = groupFooter(line);
  l.breaks.push_back(std::move(group));
  l.details.push_back(detail(line));
  return l;
}

}  // namespace qaru::layouts
