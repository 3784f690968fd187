/*
 * Lists association memberships with the member's name, payroll and salary, in a plain and a
 * classified form chosen by classified_. The setup builds the view and, for the classified form,
 * the order suffix, the filter and the preview export; the plain form writes its order and filter
 * into the shared globals in prepare instead. takeRecord then fills line_ and the payroll row for
 * each membership and prints it. fileLine and the export read the same state afterwards, so they
 * match the printed line.
 */
#include "reports/benefits/rpt_aso.hpp"

#include "criteria/criteria_filter_builder.hpp"
#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/benefit_tables.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::benefits {

namespace {

constexpr const char* kClassifiedName = "Zebo:RptAsoDef";
constexpr const char* kName = "Zebo:RptAso";
// The classified report adds this after the window's order; the plain one uses it as the whole
// order.
constexpr const char* kOrder = "ase:asociacion,Emp:apellido,emp:nombre";

// The memberships with their employee and association; the classified
// report also reaches the link row and the salary history, which its
// criteria may name. Every join is outer.
std::vector<data::ViewJoin> joins(bool classified) {
  std::vector<data::ViewJoin> j;
  j.push_back(data::throughKey(dict::empTable(), &dict::emp(), "EMP:EMPLLAVE",
                               {"ASE:MembershipEmployeeCode"}));
  if (classified)
    j.push_back(data::throughKey(dict::ascpTable(), &dict::ascp(), "ASCP:ASCPLLAVE",
                                 {"ASE:ASOCIACION", "ASE:MembershipSubCode"}));
  j.push_back(
      data::throughKey(dict::asoTable(), &dict::aso(), "ASO:ASOLLAVE", {"ASE:ASOCIACION"}));
  // The key gets the employee alone, with no date, so the join does not itself single out one
  // salary row; the current-salary condition in the filter does that.
  if (classified)
    j.push_back(data::throughKey(dict::hslTable(), &dict::hsl(), "HSL:HSLLLAVE",
                                 {"ASE:MembershipEmployeeCode"}));
  return j;
}

// Needs the employee row in place, as the payroll's type and class come from it. When no payroll
// matches, the row is cleared again, key included, so neither the codes tried nor the previous
// member's description remain.
void readPayroll() {
  dict::Nom& n = dict::nom();
  n = {};
  n.payrollTypeKey = dict::emp().tipo_nom.str();
  n.payrollClassKey = dict::emp().clase_nom.str();
  if (!dict::fileOf(dict::nomTable()).fetch("NOMLLAVE")) n = {};
}

}  // namespace

// Works on its own text and leaves the caller's filter alone. With F as the text after the salary
// step, no range gives F, a range gives F followed by " and " and the range, and an empty F gives
// the range alone, with no "and" before it.
std::string classifiedFilter(const std::string& windowFilter, bool range) {
  // A member with no salary row meets the current-salary condition too.
  std::string filter = criteria::currentSalaryOrNone(windowFilter);
  if (range) filter = filter.empty() ? std::string(kAssociationRange)
                                     : filter + " and " + kAssociationRange;
  return filter;
}

RptAso::RptAso(bool classified) : classified_(classified) {}
RptAso::~RptAso() = default;

reports::ReportDef RptAso::setup() const {
  reports::ReportDef s;
  s.procedureName = classified_ ? kClassifiedName : kName;
  s.layout = [this] { return layouts::associationReport(line_, classified_); };
  s.view.primary = &dict::aseTable();
  s.view.primaryBuffer = &dict::ase();
  s.view.sortKey = "ASE:ASELLAVE";
  // Takes a copy of the flag, so the joins do not depend on the report object, unlike the layout
  // and the export, which hold it.
  s.view.joins = [c = classified_] { return joins(c); };
  s.relations = classified_
                    ? dict::definedTables({"ARE", "BCO", "CIU", "CTB", "HOR", "REL", "TUR", "DEP",
                                           "CCO", "OFI", "RSI", "DCT", "NOM", "TNM"})
                    : dict::definedTables({"EMP", "ASO", "HSL", "TNM", "NOM"});
  s.geometry = classified_ ? layouts::kAssociationGeometryClassified : layouts::kAssociationGeometry;
  // The member's own code: a membership whose employee row is missing is
  // checked all the same.
  s.recordSteps = {
      reports::employeeVisibility([] { return dict::ase().membershipEmployeeCode.str(); })};
  s.stepper = true;
  // The key is the membership's own employee code, which is there even when the join finds no
  // employee row.
  s.stepperKey = [] { return Value(dict::ase().membershipEmployeeCode.str()); };
  if (classified_) {
    // Built on copies: the window's order and filter stay as it made them,
    // so running the report again gives the same lines.
    s.orderSuffix = std::string(",") + kOrder;
    // The tick and the window's filter are read here, when the definition is built; a later change
    // to either does not reach this run's filter.
    s.filter = classifiedFilter(dict::glo().filtrado.str(), glo().todos == 1);
    s.previewExport = [this] { return std::make_unique<reports::PreviewExport>(exportDef()); };
  }
  return s;
}

void RptAso::bind(expr::Binder& binder) {
  for (const std::string& name :
       bindModuleNames(binder, {"glo:asociacion_d", "glo:asociacion_h", "glo:todos",
                                "glo:retirados", "glo:apenmb", "GLO:QCL", "GLO:CAMRPMTO",
                                "GLO:RPMTO", "GLO:DESCPMTO", "loc:nro", "loc:salario"})) {
    // Compared in lower case, bound in the spelling received. The binder keeps the addresses of
    // line_'s fields, which is why prepare resets line_ in place.
    const std::string n = lower(name);
    if (n == "loc:nro")
      binder.bind(name, &line_.nro);
    else if (n == "loc:salario")
      binder.bind(name, &line_.salario);
  }
}

// The unclassified report replaces the order, and the filter when the range
// is ticked: the same texts on every run.
Level RptAso::prepare() {
  line_ = {};
  // The salary and the group break are members that outlive a record, so they are reset here lest
  // a new run start from the last one's state.
  salary_.reset();
  groupBreak_.reset();
  dict::ase() = {};
  if (!classified_) {
    dict::emp() = {};
    dict::aso() = {};
    dict::glo().orden = kOrder;
    // With the range not ticked, GLO:FILTRADO keeps whatever text it already had.
    if (glo().todos == 1) dict::glo().filtrado = kAssociationRange;
  }
  return Level::Benign;
}

void RptAso::openReport(report::ReportLayout& layout) {
  // The group footer is named for the classified form alone; the plain report has no group break
  // to start a page after.
  if (classified_) pageBreakAfterWhenSalto(layout, layouts::kAssociationClassFooter);
}

report::TakeResult RptAso::takeRecord() {
  // Goes up again after the print, so fileLine gives nothing for a record the retired rule turned
  // away.
  printed_ = false;
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  line_.nro = 1;
  reports::employeeNameLine();
  // Keep this order: the payroll is found through the employee row, salary_ gets no arguments and
  // must find its data already in place, and print comes once line_ is filled.
  readPayroll();
  line_.salario = salary_();
  if (classified_) groupBreak_.apply();
  print(layouts::kAssociationDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptAso::fileLine() const {
  if (!printed_) return std::nullopt;
  const dict::Emp& e = dict::emp();
  report::FileLine l;
  l.text(e.empleado.str())
      .text(glo().apenmb.str())
      .text(e.tipo_nom.str())
      .text(e.clase_nom.str())
      .text(dict::nom().descripcion.str())
      .number(dict::hsl().salario)
      .amount(line_.salario)
      .number(line_.nro);
  // The classified file has nine fields a line, the plain one eight.
  if (classified_) l.number(dict::ase().vr_fijo);
  return l;
}

// The thirteen columns of "Exportacion", from the values the line shows.
reports::PreviewExportDef RptAso::exportDef() const {
  const layouts::AssociationLine* l = &line_;
  // Capturing g by reference reaches the globals object itself, not this local name, so the
  // lambdas remain valid after the return. l points into this report, which must therefore outlive
  // the export. The three columns headed DESCRIPCION are, in order, those of the group, the
  // association and the payroll.
  const dict::Globals& g = dict::glo();
  return {.procedureName = kClassifiedName,
          .title = "Reporte Informe de Personal por Asociaciones yCcosto",
          .columns = {{"CAMRPMTO", "@S20", [&g] { return Value(g.camrpmto.str()); }},
                      {"RPMTO", "@S20", [&g] { return Value(g.rpmto.str()); }},
                      {"DESCRIPCION", "@s30", [&g] { return Value(g.descpmto.str()); }},
                      {"ASOCIACION", "@s4", [] { return Value(dict::ase().asociacion.str()); }},
                      {"DESCRIPCION", "@s30", [] { return Value(dict::aso().descripcion.str()); }},
                      {"EMPLEADO", "@s20", [] { return Value(glo().apenmb.str()); }},
                      {"TIPO_NOM", "@s2", [] { return Value(dict::emp().tipo_nom.str()); }},
                      {"CLASE_NOM", "@s2", [] { return Value(dict::emp().clase_nom.str()); }},
                      {"DESCRIPCION", "@s30", [] { return Value(dict::nom().descripcion.str()); }},
                      {"SALARIO POR PERIODO", "@n11", [] { return Value(dict::hsl().salario); }},
                      {"salario", "@n12.2", [l] { return Value(l->salario); }},
                      {"Valor Asociacion", "@n12.2", [] { return Value(dict::ase().vr_fijo); }},
                      {"nro", "@n-4", [l] { return Value(l->nro); }}},
          .bands = {layouts::kAssociationDetail}};
}

void zeboRptAsoDef() {
  // The report lives until run returns, which keeps line_ in place for the binder, the layout and
  // the export that point to it.
  RptAso r(true);
  r.run();
}

void zeboRptAso() {
  RptAso r(false);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTASODEF", zeboRptAsoDef);
QARU_EXPORT_PROCEDURE("ZEBO:RPTASO", zeboRptAso);

}  // namespace qaru::benefits
