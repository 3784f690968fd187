/*
 * Works out a bonus of (years of service + 1) times the monthly salary for the employees of the
 * view, prints it by group and offers the same figures to the file line and the preview export.
 * The run is described once in setup, and prepare empties the record buffers shared through the
 * dictionary. For a record, takeRecord then applies the retired-employee rule and fills line_ in a
 * fixed order: name, years, salary, bonus. The layout, the bound loc: names, the export columns
 * and fileLine read line_ in place, so it has to be complete before print is called.
 */
#include "reports/common/employee_view.hpp"
#include "reports/salary/rpt_bonificacion.hpp"

#include <cmath>
#include <limits>

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/numeric.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"
#include "reports/common/service_years.hpp"

namespace qaru::salary {

namespace {

constexpr const char* kProcedure = "Zebo:Rptbonificacion";

}  // namespace

// With 10 years and a salary of 1,500,000.50 the product is 11 x 1,500,000.50 = 16,500,005.50, and
// the cut leaves 16,500,005. The fraction is dropped, not rounded up.
std::int64_t regimeChangeBonus(double years, double monthlySalary) {
  // The product to the millionth first: 11.01 x 1,000,000.00 is held a hair
  // below 11,010,000 and would lose a unit when cut.
  const double bonus = std::trunc(roundDecimals((years + 1.0) * monthlySalary, 6));
  // Just under the largest 64-bit integer, about 9.22e18. Casting a double beyond that range is
  // undefined behaviour, so such a product gives 0 instead.
  constexpr double kLimit = 9.0e18;
  // The finite test is needed for NaN, which compares false with the limit and would otherwise
  // reach the cast.
  if (!std::isfinite(bonus) || std::fabs(bonus) > kLimit) return 0;
  return static_cast<std::int64_t>(bonus);
}

// The column functions keep references to the line and the globals and read them when called, not
// when the definition is built. The line passed in must therefore outlive the export, and the
// values are those of the record current at that moment.
reports::PreviewExportDef bonusExportDef(const layouts::BonusLine& l) {
  const ModuleGlobals& m = glo();
  const dict::Globals& g = dict::glo();
  return {.procedureName = kProcedure,
          .title = "Reporte Bonificacion de los Empleados ",
          .columns = {{"CAMRPMTO", "@S20", [&g] { return Value(g.camrpmto.str()); }},
                      {"RPMTO", "@S20", [&g] { return Value(g.rpmto.str()); }},
                      {"DESCPMTO", "@S20", [&g] { return Value(g.descpmto.str()); }},
                      {"DOCTO_IDENT", "@s20", [] { return Value(dict::emp().docto_ident.str()); }},
                      {"apenmb", "@S20", [&m] { return Value(m.apenmb.str()); }},
                      {"F_INGRESO", "@d6.", [] { return Value(dict::emp().f_ingreso); }},
                      {"salario", "@n12.2", [&l] { return Value(l.salario); }},
                      {"anos", "@n-7.2", [&l] { return Value(l.anos); }},
                      {"bonificacion", "@n-13", [&l] { return Value(static_cast<long long>(l.bonificacion)); }},
                      {"nro", "@n-3", [&l] { return Value(l.nro); }}},
          .bands = {layouts::kBonusDetail}};
}

RptBonificacion::RptBonificacion() = default;
RptBonificacion::~RptBonificacion() = default;

reports::ReportDef RptBonificacion::setup() const {
  reports::ReportDef s;
  s.procedureName = kProcedure;
  // Captures this, as the preview export below does: the report object must stay alive as long as
  // the definition is used.
  s.layout = [this] { return layouts::qaru018(line_); };
  s.view = reports::employeesView(true);
  // The order by surname and names goes after the chosen one, on the run's
  // own copy: GLO:ORDEN stays as the window built it.
  s.orderSuffix = ",emp:apellido,emp:nombre";
  s.relations = dict::definedTables({"ARE", "BCO", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR",
                                     "TNM", "NOM", "DEP", "OFI", "RSI", "DCT", "EMP", "HSL"});
  s.geometry = layouts::kBonusGeometry;
  s.recordSteps = {reports::employeeVisibility()};
  s.previewExport = [this] {
    return std::make_unique<reports::PreviewExport>(bonusExportDef(line_));
  };
  return s;
}

void RptBonificacion::bind(expr::Binder& binder) {
  bindLocals(binder,
             bindModuleNames(binder, kClassifiedReportNames,
                             {"GLO:STRING99", "glo:dias_ano", "loc:anos", "loc:bonificacion",
                              "loc:f_ingreso", "loc:filter", "loc:empleado", "loc:salario", "loc:Edad",
                              "loc:nro", "glo:fec"}),
             {{"loc:nro", numberAt(&line_.nro)},
              {"loc:salario", numberAt(&line_.salario)},
              {"loc:anos", numberAt(&line_.anos)},
              {"loc:bonificacion",
               [this] { return Value(static_cast<long long>(line_.bonificacion)); }}});
}

Level RptBonificacion::prepare() {
  // A run starts from nothing: without these resets the line, the salary helper, the group state
  // and the shared table rows would carry over from whatever used them before.
  line_ = {};
  salary_.reset();
  groupBreak_.reset();
  dict::hsl() = {};
  dict::emp() = {};
  dict::tnm() = {};
  dict::tmt() = {};
  dict::ofi() = {};
  return Level::Benign;
}

void RptBonificacion::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, "RPT:GROUPFOOTER");
}

report::TakeResult RptBonificacion::takeRecord() {
  // Cleared before the rule is tested, so that a filtered record cannot leave fileLine repeating
  // the employee printed before it.
  printed_ = false;
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  // Constant 1, so that a sum of this field over a group is its number of lines.
  line_.nro = 1;
  reports::employeeNameLine();
  // Years and salary must both be set before the bonus, which is computed from these two fields.
  line_.anos = reports::yearsUpTo(dict::emp().f_antiguedad, glo().fec, glo().dias_ano);
  // The salary the consultation delivers, not the view's row: every line of
  // an employee repeats it.
  line_.salario = salary_();
  line_.bonificacion = regimeChangeBonus(line_.anos, line_.salario);
  groupBreak_.apply();
  print(layouts::kBonusDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptBonificacion::fileLine() const {
  // Tells the caller there is no row for a record that was filtered.
  if (!printed_) return std::nullopt;
  report::FileLine l;
  // The order of these calls is the order of the fields in the row. The bonus passes through a
  // double, which holds whole numbers exactly up to 2^53, about 9.0e15.
  l.text(dict::emp().docto_ident.str())
      .text(glo().apenmb.str())
      .date(dict::emp().f_ingreso)
      .amount(line_.salario)
      .amount(line_.anos)
      .number(static_cast<double>(line_.bonificacion))
      .number(line_.nro);
  return l;
}

void zeboRptBonificacion() {
  RptBonificacion r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTBONIFICACION", zeboRptBonificacion);

}  // namespace qaru::salary
