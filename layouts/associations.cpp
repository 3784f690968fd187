/*
 * Lays out the personnel-by-association report in two forms, chosen by one flag: grouped by
 * classification and association, or by association alone. The flag decides the breaks, the
 * headings, the columns and the line height together, so header and detail must be changed as a
 * pair. Small helpers build the bands and associationReport assembles them. The values are
 * closures over the global records and the caller's line, read when they are called.
 */
#include "layouts/associations.hpp"

#include <utility>

#include "frame/globals.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/benefit_tables.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"

namespace qaru::layouts {

namespace {
using namespace report;

// Counts detail lines, not distinct people: an employee printed under two associations adds 2. The
// footers of both groups and the page foot use it, and it relies on the detail band being named
// kAssociationDetail.
Control counted(int x, int y, const char* picture) {
  Control count = countAt(x, y, picture);
  count.sized(500, kReportLine).tallying({kAssociationDetail});
  return count;
}

// The band ends at 1271, just above the report area at 1292. The column headings in the two
// branches below must follow the matching branches in detail.
Band pageHeader(bool classified) {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = "RPT:HEADER";
  b.at = {229, 250, 7865, 1021};
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(1000, 21, [&g] { return Value(g.empresa.str()); }, "@s40", 3500));
  c.push_back(imageAt(21, 52, 667, 719, "KELDOR.JPG").named("logo"));
  Font title;
  title.points = 10;
  title.bold = true;
  c.push_back(fixedText(2000, 198, "INFORME DE PERSONAL POR ASOCIACION", 3600).inFont(title));
  // The classified form puts an extra title line at 365 and moves "DATOS GENERALES" down to 532;
  // the other form prints it at 365.
  int y = 365;
  if (classified) {
    c.push_back(fixedText(2600, y, "Y POR CENTRO DE COSTOS", 2400).inFont(title));
    y += 167;
  }
  c.push_back(fixedText(2900, y, "DATOS GENERALES", 1800));
  c.push_back(fixedText(740, 250, "Sistema - Tornavex", 1200));
  c.push_back(fixedText(740, 417, classified ? "Ref - Zebo:RptAsoDef" : "Ref - Zebo:RptAso", 1400));
  c.push_back(fixedText(5900, 198, "Fecha :", 600).aligned(Align::Right));
  c.push_back(shownValue(6550, 198, [&g] { return Value(g.fecha); }, "@d6.", 900));
  c.push_back(fixedText(5900, 365, "Hora :", 600).aligned(Align::Right));
  c.push_back(shownValue(6550, 365, [&g] { return Value(g.hora); }, "@t4.", 900));
  c.push_back(shownValue(6550, 532, [&g] { return Value(g.usuario.str()); }, "@s12", 1000));
  c.push_back(pageNumberAt(6400, 21, "pPagina <<<#p").sized(1406, kReportLine));
  c.push_back(fixedText(21, 823, "Empleado", 900));
  c.push_back(fixedText(1000, 823, "Apellidos          Nombres", 1800));
  c.push_back(fixedText(3300, 823, "Nomina", 700));
  if (classified) {
    c.push_back(fixedText(5400, 656, "Salario", 700));
    c.push_back(fixedText(5100, 823, "Mensual", 700));
    c.push_back(fixedText(6100, 823, "Mensual", 700));
    c.push_back(fixedText(7100, 823, "Valor", 600));
  } else {
    c.push_back(fixedText(5800, 656, "Salario", 700));
    c.push_back(fixedText(5300, 823, "Ciclo", 700));
    c.push_back(fixedText(6500, 823, "Mensual", 700));
  }
  c.push_back(lineAt(21, 1000, 7844, 1000));
  return b;
}

// Places the shared classification header on this report's own columns: the names at 21, the
// values at 1450 and the descriptions at 2900.
Band classHeader() {
  return classificationGroupHeader(
      229, {.y = 21, .fieldsX = 21, .valueX = 1450, .descriptionX = 2900,
            .fieldsWidth = 1400, .valueWidth = 1400, .descriptionWidth = 3500});
}

// Prints the number of lines in the classification group, followed by the group's value from
// rpmto.
Band classFooter() {
  const dict::Globals& g = dict::glo();
  Band b;
  b.name = kAssociationClassFooter;
  b.at.height = 260;
  b.controls.push_back(fixedText(1000, 42, "NRO DE EMPLEADOS:", 1200));
  b.controls.push_back(counted(2250, 42, "@n-5"));
  b.controls.push_back(fixedText(2800, 42, "POR", 300));
  b.controls.push_back(shownValue(3150, 42, [&g] { return Value(g.rpmto.str()); }, "@s20", 1400));
  return b;
}

Band associationHeader() {
  Band b;
  b.name = "RPT:ASOHEADER";
  b.at.height = 229;
  b.controls.push_back(fixedText(250, 31, "Asociación:", 800));
  b.controls.push_back(shownValue(1100, 31, [] { return Value(dict::ase().asociacion.str()); }, "@s4", 400));
  // The description is read from aso() while the code comes from ase(), so both must refer to the
  // same association when the header prints.
  b.controls.push_back(
      shownValue(1550, 31, [] { return Value(dict::aso().descripcion.str()); }, "@s30", 2200));
  return b;
}

// Closes one association with its number of lines and repeats the code, so the total can be read
// without looking back to the header.
Band associationFooter() {
  Band b;
  b.name = "RPT:ASOFOOTER";
  b.at.height = 229;
  b.controls.push_back(fixedText(1000, 31, "NRO DE EMPLEADOS:", 1200));
  b.controls.push_back(counted(2250, 31, "@n-5"));
  b.controls.push_back(fixedText(2800, 31, "POR ASOCIACION", 1100));
  b.controls.push_back(shownValue(3950, 31, [] { return Value(dict::ase().asociacion.str()); }, "@s4", 400));
  return b;
}

// The closures refer to the caller's line through l, so it must outlive the layout. Here g is the
// module's globals, which hold the employee's full name, not the dictionary globals that g means
// in the header and class footer.
Band detail(const AssociationLine& l, bool classified) {
  const ModuleGlobals& g = glo();
  Band b;
  b.name = kAssociationDetail;
  // These heights also appear in the DETAIL part of the two kAssociationGeometry strings; keep
  // them in agreement.
  b.at.height = classified ? 240 : 219;
  std::vector<Control>& c = b.controls;
  c.push_back(shownValue(21, 21, [] { return Value(dict::emp().empleado.str()); }, "@s12", 900));
  c.push_back(shownValue(1000, 21, [&g] { return Value(g.apenmb.str()); }, "@s35", 2250));
  c.push_back(shownValue(3300, 21, [] { return Value(dict::emp().tipo_nom.str()); }, "@s2", 180));
  c.push_back(shownValue(3500, 21, [] { return Value(dict::emp().clase_nom.str()); }, "@s2", 180));
  if (classified) {
    // The shorter description leaves room for a third amount: it ends at 5000, where the first
    // salary column begins, and the fixed value from ase() follows at 6900.
    c.push_back(shownValue(3700, 21, [] { return Value(dict::nom().descripcion.str()); }, "@s20", 1300));
    c.push_back(shownValue(5000, 21, [] { return Value(dict::hsl().salario); }, "@n11", 850, Align::Right));
    c.push_back(shownValue(5900, 21, [&l] { return Value(l.salario); }, "@n12.2", 950, Align::Right));
    c.push_back(shownValue(6900, 21, [] { return Value(dict::ase().vr_fijo); }, "@n11", 850, Align::Right));
  } else {
    c.push_back(shownValue(3700, 21, [] { return Value(dict::nom().descripcion.str()); }, "@s30", 1800));
    c.push_back(shownValue(5300, 21, [] { return Value(dict::hsl().salario); }, "@n11", 850, Align::Right));
    c.push_back(shownValue(6400, 21, [&l] { return Value(l.salario); }, "@n12.2", 950, Align::Right));
  }
  c.push_back(shownValue(7500, 21, [&l] { return Value(l.nro); }, "@n-3", 300).hide());
  return b;
}

// Starts at 10323, below the report area, which ends at 10271 (1292 + 8979).
Band pageFooter() {
  Band b;
  b.name = "RPT:PAGEFOOTER";
  b.at = {229, 10323, 7865, 250};
  b.controls.push_back(fixedText(2500, 42, "Total de Empleados en General:", 1900));
  b.controls.push_back(counted(4450, 42, "@n-4"));
  return b;
}

}  // namespace

// The flag must be the same for the header, the breaks and the detail, so it is passed on from
// here. The returned layout still refers to line, which the caller has to keep alive while the
// report prints.
ReportLayout associationReport(const AssociationLine& line, bool classified) {
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  l.area = {229, 1292, 7865, 8979};
  l.font = Font{};  // Arial 8
  l.pageHeader = pageHeader(classified);
  l.pageFooter = pageFooter();
  if (classified) {
    // Pushed before the association break, so the classification is the outer group and the
    // associations are nested in it. Rows then have to be ordered by classification first.
    l.breaks.push_back(classificationBreak("GLO:RPMTO", classHeader(), classFooter()));
  }
  Break association;
  association.name = "ASE:ASOCIACION";
  // A new association starts when this code changes, so rows of one association must be adjacent
  // or its header and count would be split.
  association.key = [] { return Value(dict::ase().asociacion.str()); };
  association.header = associationHeader();
  association.footer = associationFooter();
  l.breaks.push_back(std::move(association));
  l.details.push_back(detail(line, classified));
  return l;
}

}  // namespace qaru::layouts
