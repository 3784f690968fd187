/*
 * Builds the landscape social security report, which nests an employee group inside a
 * classification group. The employee's own data is printed in that inner group's header, and the
 * detail band beneath it carries the health, pension and risk entries. Values are read through
 * getters when they are called, from the globals, the current records and the caller's
 * SocialSecurityLine, so these must be up to date before a band is printed. Both footers count
 * over the detail band.
 */
#include "layouts/qaru054.hpp"

#include <utility>

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/social_security_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

Band pageHeader(const SocialSecurityLine& l) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {240, 260, 11250, 1063};
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(740, 21, [&g] { return Value(g.empresa.str()); }, "@s100", 5000));
  c.push_back(imageAt(21, 52, 667, 719, "KELDOR.JPG").named("logo"));
  // Only the title departs from the layout's font, so it carries its own: 10 points and bold.
  Font title;
  title.points = 10;
  title.bold = true;
  c.push_back(fixedText(3917, 177, "INFORME SEGURIDAD SOCIAL", 2700).inFont(title));
  c.push_back(fixedText(740, 198, "Sistema - Tornavex", 1500));
  c.push_back(fixedText(5979, 198, "Fecha :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(shownValue(2240, 365, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(shownValue(3667, 365, [&l] { return Value(l.string99); }, "@s30", 2031, Align::Center));
  c.push_back(fixedText(5979, 365, "Hora :", 700).aligned(Align::Right));
  c.push_back(shownValue(6760, 365, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(fixedText(729, 385, "Ref - Zebo:RptSegSocial", 1500));
  // The text the page number goes in: the page it is on.
  c.push_back(pageNumberAt(6344, 21, "pPagina <<<#p").sized(1406, kReportLine));
  c.push_back(fixedText(719, 708, "Identificación", 1200));
  c.push_back(fixedText(2052, 708, "Apellidos          Nombres", 1600));
  c.push_back(fixedText(3750, 708, "Fecha de nacimiento", 1300));
  c.push_back(fixedText(5094, 708, "Salario", 390));
  c.push_back(fixedText(5490, 708, "Mensual", 700));
  c.push_back(fixedText(6271, 708, "Fecha Aumento", 1000));
  // This second row of titles belongs to the detail band, and the row above it at y 708 to the
  // employee header. Their x positions only roughly follow the values beneath them.
  c.push_back(fixedText(729, 865, "Salud", 800));
  c.push_back(fixedText(3875, 865, "Pension", 800));
  c.push_back(fixedText(6833, 865, "Riesgos", 800));
  // The rule closes the header at y 1040, inside the band's height of 1063; a shorter band would
  // no longer contain it.
  c.push_back(lineAt(21, 1040, 11000, 1040));
  return b;
}

Band groupHeader() {
  return classificationGroupHeader(
      229, {.y = 10, .fieldsX = 656, .valueX = 2073, .descriptionX = 3531,
            .fieldsWidth = 1350, .valueWidth = 1400, .descriptionWidth = 3500});
}

// The line mixes sources: the number comes from ese(), the birth date from emp(), the date of the
// raise from hsl() and the salary from `l`. All of them must refer to the same employee when the
// header prints.
Band employeeHeader(const SocialSecurityLine& l) {
  // Here `g` is the module's globals, not the dictionary's as in the other bands of this report.
  const ModuleGlobals& g = glo();
  Band b;
  b.name = "RPT:EMPLOYEEHEADER";
  b.at.height = 208;
  b.controls.push_back(shownValue(219, 31, [] { return Value(dict::ese().empleado.str()); }, "@s20", 1250));
  b.controls.push_back(shownValue(1510, 31, [&g] { return Value(g.apenmb.str()); }, "@s35", 2400));
  b.controls.push_back(
      shownValue(3958, 31, [] { return Value(dict::emp().f_nace); }, "@d6.", 800, Align::Right));
  b.controls.push_back(
      shownValue(5094, 31, [&l] { return Value(l.salario); }, "@n12.2", 900, Align::Right));
  b.controls.push_back(
      shownValue(6365, 31, [] { return Value(dict::hsl().f_aumento); }, "@d6.", 800, Align::Right));
  b.controls.push_back(shownValue(7594, 31, [&l] { return Value(l.nro); }, "@n-3", 300).hide());
  return b;
}

// Three pairs of entity and date, with the centre code between the risk entity and its date. The
// values come wholly from `l`, so the caller must fill it afresh for each line, blanks included,
// or the previous line's text shows again.
Band detail(const SocialSecurityLine& l) {
  Band b;
  b.name = kSocialSecurityDetail;
  b.at.height = 250;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(708, 21, [&l] { return Value(l.salud); }, "@s30", 2150));
  c.push_back(shownValue(2906, 21, [&l] { return Value(l.fsal); }, "@d6.", 800, Align::Right));
  c.push_back(shownValue(3854, 21, [&l] { return Value(l.pension); }, "@s30", 2000));
  c.push_back(shownValue(5875, 21, [&l] { return Value(l.fpen); }, "@d6.", 800));
  c.push_back(shownValue(6813, 21, [&l] { return Value(l.arp); }, "@s30", 2100));
  c.push_back(shownValue(8969, 21, [&l] { return Value(l.centro); }, "@s7", 600));
  c.push_back(shownValue(9594, 21, [&l] { return Value(l.farp); }, "@d6.", 800));
  // lineAt takes end points, not a length, so the right end is written as start plus length: 458 +
  // 10396 = 10854.
  c.push_back(lineAt(458, 198, 458 + 10396, 198));
  return b;
}

Band groupFooter() {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:GROUPFOOTER";
  b.at.height = 240;
  b.controls.push_back(fixedText(2115, 31, "NUMERO DE EMPLEADOS POR", 1700));
  b.controls.push_back(shownValue(3823, 31, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  Control count = countAt(5260, 31, "@n-5");
  // The setters work on `count` itself, as their result is not used; it can then be moved into the
  // band.
  count.sized(500, kReportLine).tallying({kSocialSecurityDetail});
  b.controls.push_back(std::move(count));
  return b;
}

Band pageFooter() {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {260, 7854, 11219, 271};
  b.controls.push_back(fixedText(3271, 42, "Total de Empleados en General:", 1650));
  Control count = countAt(4948, 42, "@n-4");
  count.sized(500, kReportLine).tallying({kSocialSecurityDetail});
  b.controls.push_back(std::move(count));
  return b;
}

}  // namespace

// The bands keep `line` by reference, so the caller's record must live as long as the layout.
ReportLayout qaru054(const SocialSecurityLine& line) {
  ReportLayout l;
  // Letter turned on its side: the page is as wide as the paper is tall.
  l.paper = letterPaper();
  std::swap(l.paper.width, l.paper.height);
  l.landscape = true;
  // The heights join exactly: the header ends at 260 + 1063 = 1323, where the body starts, and the
  // body ends at 1323 + 6531 = 7854, where the page footer starts. The footer ends at 8125, within
  // the 8500 of a sideways letter page.
  l.area = {260, 1323, 11219, 6531};
  l.font = Font{};  // Arial 8
  l.pageHeader = pageHeader(line);
  l.pageFooter = pageFooter();
  // The classification break is added before the employee break, outer group first; keep that
  // order when adding another.
  l.breaks.push_back(classificationBreak(kSocialSecurityGroup, groupHeader(), groupFooter()));
  Break employee;
  employee.name = kSocialSecurityEmployee;
  // The key is read afresh on each call and is the same name the employee header prints, so apenmb
  // must be set before the break is tested. This group has a header but no footer.
  employee.key = [] { return Value(glo().apenmb.str()); };
  employee.header = employeeHeader(line);
  l.breaks.push_back(std::move(employee));
  l.details.push_back(detail(line));
  return l;
}

}  // namespace qaru::layouts
