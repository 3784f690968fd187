/*
 * Projects a raised salary, a retroactive amount and three yearly figures for the employees of the
 * view. The arithmetic sits in pensionProjection, which touches no shared state; takeRecord
 * gathers its inputs from the dictionary rows and the window's percentages, then groups and prints
 * the result. The employee row must be loaded before the salary consultation, and the projection
 * must be stored in line_ before print, since the layout and the bound names read it there.
 */
#include "reports/common/employee_view.hpp"
#include "reports/salary/rpt_proy.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/numeric.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/salary_services.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"
#include "reports/common/service_years.hpp"

namespace qaru::salary {

namespace {

constexpr const char* kProcedure = "Zebo:RptProy";

}  // namespace

// With a salary of 1,000,000, a 10% increase, a 2% projection and 20 years, n_salario is
// 1,100,000, v_retroactivo 1,100,000 x 0.02 x 20 = 440,000, p_1a 1.4 x 1,100,000 = 1,540,000, p_2a
// 1,694,000 and p_3a 1,863,400.
layouts::ProjectionLine pensionProjection(double salary, std::int32_t increasePercent,
                                          std::int32_t projectionPercent, double years) {
  layouts::ProjectionLine l;
  // The percentages are whole numbers, so the divisor has to be 100.0: an integer division would
  // turn 10% into 0.
  const double growth = increasePercent / 100.0 + 1.0;
  // Kept unrounded, so the retroactive amount and the first figure are computed from the full
  // value.
  l.n_salario = salary * (increasePercent + 100.0) / 100.0;
  l.a_serv = years;
  l.v_retroactivo = round2(l.n_salario * (projectionPercent / 100.0) * years);
  l.p_1a = round2((projectionPercent * years / 100.0 + 1.0) * l.n_salario);
  // Grows from the figure already rounded to the cent, as the next one does, so each can be
  // checked against the one printed before it.
  l.p_2a = round2(l.p_1a * growth);
  l.p_3a = round2(l.p_2a * growth);
  // Set here because takeRecord replaces the whole line with this result; one per line lets a sum
  // count the lines.
  l.nro = 1;
  return l;
}

RptProy::RptProy() = default;
RptProy::~RptProy() = default;

reports::ReportDef RptProy::setup() const {
  reports::ReportDef s;
  s.procedureName = kProcedure;
  s.layout = [this] { return layouts::qaru053(line_); };
  s.view = reports::employeesView(true);
  // The order by surname and names goes after the chosen one, on the run's
  // own copy: GLO:ORDEN stays as the window built it.
  s.orderSuffix = ",Emp:apellido,emp:nombre";
  s.relations = dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR", "NOM",
                                     "DEP", "OFI", "RSI", "DCT", "TNM", "EMP", "HSL"});
  s.geometry = layouts::kProjectionGeometry;
  s.recordSteps = {reports::employeeVisibility()};
  return s;
}

void RptProy::bind(expr::Binder& binder) {
  bindLocals(binder,
             bindModuleNames(binder, kClassifiedReportNames,
                             {"glo:dias_ano", "glo:fec", "glo:porc_increm", "glo:por_proy", "loc:filter",
                              "loc:n_salario", "loc:csc", "loc:nro", "loc:a_serv", "loc:v_retroactivo",
                              "loc:p_1a", "loc:p_2a", "loc:p_3a"}),
             {{"loc:nro", numberAt(&line_.nro)},
              {"loc:n_salario", numberAt(&line_.n_salario)},
              {"loc:a_serv", numberAt(&line_.a_serv)},
              {"loc:v_retroactivo", numberAt(&line_.v_retroactivo)},
              {"loc:p_1a", numberAt(&line_.p_1a)},
              {"loc:p_2a", numberAt(&line_.p_2a)},
              {"loc:p_3a", numberAt(&line_.p_3a)}});
}

Level RptProy::prepare() {
  // Assigned in place, so the addresses given to the binder stay valid; the same holds for the
  // assignment in takeRecord.
  line_ = {};
  groupBreak_.reset();
  dict::emp() = {};
  dict::ofi() = {};
  dict::cco() = {};
  return Level::Benign;
}

void RptProy::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, "RPT:GROUPFOOTER");
}

report::TakeResult RptProy::takeRecord() {
  printed_ = false;
  // Tested before the salary consultation, which is thus not made for a filtered record.
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  reports::employeeNameLine();
  // The salary the consultation delivers; none: 0, and the line still prints.
  dict::hsl() = {};
  // On a nonzero result the row is emptied again, so a partly filled one cannot enter the
  // projection.
  if (liquidation::oCnsHsl() != 0) dict::hsl() = {};
  const ModuleGlobals& g = glo();
  // The years run from the employee's f_jubilado to the cut-off date, not from the seniority date.
  // With a salary of 0 the amounts are 0 too, but the years are still shown.
  line_ = pensionProjection(dict::hsl().salario, g.porc_increm, g.por_proy,
                            reports::yearsUpTo(dict::emp().f_jubilado, g.fec, g.dias_ano));
  groupBreak_.apply();
  print(layouts::kProjectionDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptProy::fileLine() const {
  if (!printed_) return std::nullopt;
  report::FileLine l;
  // The salary before the increase is not part of line_ and comes from HSL, which must still hold
  // what takeRecord fetched. The years are written as text, not as an amount.
  l.text(dict::emp().empleado.str())
      .text(glo().apenmb.str())
      .number(dict::hsl().salario)
      .amount(line_.n_salario)
      .text(textFromNumber(line_.a_serv))
      .amount(line_.v_retroactivo)
      .amount(line_.p_1a)
      .amount(line_.p_2a)
      .amount(line_.p_3a)
      .number(line_.nro);
  return l;
}

void zeboRptProy() {
  RptProy r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTPROY", zeboRptProy);

}  // namespace qaru::salary
