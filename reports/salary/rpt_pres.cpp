/*
 * Lists the staff budget with contract type, labour relation and basic hourly salary, in a grouped
 * and a plain form built from one class. The kind chosen at construction selects the layout,
 * relations, bound names, cleared buffers and field order, while takeRecord is largely common to
 * both. For a record it looks up the code tables by the employee's codes, fetches the salary in
 * force, derives the hourly figure and prints. The looked-up rows stay in the shared dictionary
 * buffers, where fileLine reads the descriptions, so the lookups have to come before it.
 */
#include "reports/common/employee_view.hpp"
#include "reports/salary/rpt_pres.hpp"

#include <cmath>

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/salary_services.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::salary {

namespace {

// Loads the row of a code table by its key. The member pointer names the key field, so one
// template serves tables with different row types.
template <class Row, class Code>
void readCode(Row& row, Code Row::*code, const std::string& value, const data::TableDef& table,
              const char* key) {
  // The row is emptied before the key is set, so that no field of the previous employee's code
  // remains beside the new key.
  row = {};
  row.*code = value;
  // A code that is not found leaves an empty row, not one holding just the key, so the description
  // comes out blank.
  if (!dict::fileOf(table).fetch(key)) row = {};
}

}  // namespace

std::int64_t hourlyBasicSalary(double perCycleSalary, double divisorA, double divisorB) {
  const double divisor = divisorA * divisorB;
  // Testing the product covers either divisor being zero.
  if (divisor == 0) return 0;
  // For example, 1,000,000 with divisors 30 and 8 is 1,000,000 / 240 = 4,166.67, cut to 4,166.
  const double hourly = std::trunc(perCycleSalary / divisor);
  // Values that are not finite or would not fit the 64-bit result give 0, because casting them is
  // undefined behaviour.
  if (!std::isfinite(hourly) || std::fabs(hourly) > 9.0e18) return 0;
  return static_cast<std::int64_t>(hourly);
}

// The caller matters only for the rights check in setup; the contents of the report depend on the
// kind alone.
RptPres::RptPres(Kind kind, Caller caller) : kind_(kind), caller_(caller) {}

reports::ReportDef RptPres::setup() const {
  reports::ReportDef s;
  const bool classified = kind_ == Kind::Classified;
  s.procedureName = classified ? "Zebo:RptPres" : "Zebo:RptPresND";
  // The flag is captured by value because it is a local of setup and the function is called after
  // setup has returned; line_ is reached through this and read at call time.
  s.layout = [this, classified] {
    return classified ? layouts::qaru009(line_) : layouts::qaru012(line_);
  };
  s.view = reports::employeesView(classified);
  if (classified) {
    s.relations = dict::definedTables({"ARE", "BCO", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR",
                                       "TNM", "NOM", "DEP", "OFI", "RSI", "DCT", "EMP", "HSL"});
    s.geometry = layouts::kBudgetGeometry;
  } else {
    // The plain list reads EMP alone in its key order: no order of another
    // table's fields is given to it, and GLO:ORDEN stays as the window left it.
    s.useOrder = false;
    s.relations = dict::definedTables({"CTB", "EMP", "REL", "TMT", "OFI", "TNM", "NOM", "HSL"});
    s.geometry = layouts::kBudgetPlainGeometry;
  }
  // The host may call either report directly: both check the user's right
  // then. Through its window the classified one makes no check of its own.
  s.rightsCheck = !(classified && caller_ == Caller::BudgetWindow);
  s.recordSteps = {reports::employeeVisibility()};
  return s;
}

void RptPres::bind(expr::Binder& binder) {
  const std::vector<std::string> own =
      kind_ == Kind::Classified
          ? bindModuleNames(binder, kClassifiedReportNames,
                            {"GLO:STRING99", "glo:dias_ano", "loc:descripcion", "loc:f_ingreso",
                             "loc:filter", "loc:empleado", "loc:salario", "loc:nro", "loc:oficio",
                             "loc:sala_hor"})
          : bindModuleNames(binder, {"glo:apenmb", "glo:retirados", "GLO:TIPO_NOM", "GLO:CLASE_NOM",
                                     "glo:tipo_infor", "glo:f_d", "glo:f_antiguedad", "glo:ccosto_d",
                                     "Glo:tipo", "glo:f_h", "glo:Ccosto_h", "glo:tope", "glo:mot_aum",
                                     "Glo:Rel_lab_h", "Glo:Rel_lab_d", "loc:filter", "loc:salario",
                                     "loc:nro", "loc:sala_hor"});
  // Only these two names get a value from the report; how the remaining loc: names are treated is
  // set by the LocalsEmpty argument.
  bindLocals(binder, own,
             {{"loc:nro", numberAt(&line_.nro)},
              {"loc:sala_hor", [this] { return Value(static_cast<long long>(line_.sala_hor)); }}},
             Unassigned::LocalsEmpty);
}

Level RptPres::prepare() {
  line_ = {};
  groupBreak_.reset();
  // The two kinds clear different buffers. HSL and TNM are not cleared here for the classified
  // one, but takeRecord refills both before using them.
  if (kind_ == Kind::Classified) {
    dict::emp() = {};
    dict::ofi() = {};
    dict::cco() = {};
  } else {
    dict::hsl() = {};
    dict::emp() = {};
    dict::tnm() = {};
    dict::tmt() = {};
    dict::ofi() = {};
  }
  return Level::Benign;
}

void RptPres::openReport(report::ReportLayout& layout) {
  // The plain list has no group footer to break after.
  if (kind_ == Kind::Classified) pageBreakAfterWhenSalto(layout, layouts::kBudgetFooter);
}

report::TakeResult RptPres::takeRecord() {
  printed_ = false;
  const bool classified = kind_ == Kind::Classified;
  // Gives the plain list a fixed text in the field the classified one leaves to its grouping.
  if (!classified) dict::glo().string99 = "SIN ROMPIMIENTO";
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  line_.nro = 1;
  reports::employeeNameLine();
  const dict::Emp& e = dict::emp();
  // These lookups take their codes from the employee row the view has just delivered. TNM is
  // needed for more than its text: its divisors enter the hourly salary below.
  readCode(dict::rel(), &dict::Rel::labourRelationCode, e.rel_laboral.str(), dict::relTable(), "RELLLAVE");
  readCode(dict::ctb(), &dict::Ctb::contractTypeCode, e.tp_contr.str(), dict::ctbTable(), "CTBLLAVE");
  readCode(dict::tnm(), &dict::Tnm::payrollTypeCode, e.tipo_nom.str(), dict::tnmTable(), "TNMLLAVE");
  // The salary in force, not the view's row.
  dict::hsl() = {};
  // A nonzero result means no salary was obtained, so whatever the call left in the row is
  // discarded and the hourly salary becomes 0. The line still prints.
  if (liquidation::oCnsHsl() != 0) dict::hsl() = {};
  const dict::Tnm& t = dict::tnm();
  line_.sala_hor =
      hourlyBasicSalary(dict::hsl().salario, t.payrollTypeDivisorA, t.payrollTypeDivisorB);
  if (classified) groupBreak_.apply();
  print(layouts::kBudgetDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptPres::fileLine() const {
  if (!printed_) return std::nullopt;
  report::FileLine l;
  l.text(dict::emp().empleado.str()).text(glo().apenmb.str()).text(dict::ctb().descripcion.str());
  // After the three common fields the kinds differ: the plain list adds the seniority date and
  // puts the hourly salary ahead of the relation's description. A reader of the file must know
  // which kind wrote it.
  if (kind_ == Kind::Classified) {
    l.text(dict::rel().descripcion.str()).amount(static_cast<double>(line_.sala_hor)).number(line_.nro);
  } else {
    l.date(dict::emp().f_antiguedad)
        .amount(static_cast<double>(line_.sala_hor))
        .text(dict::rel().descripcion.str())
        .number(line_.nro)
        .number(line_.nro);
  }
  return l;
}

void zeboRptPres() {
  RptPres r(RptPres::Kind::Classified);
  r.run();
}

// Skips the report's own rights check, so it is meant to be reached only through the budget
// window; the exported procedure runs with the check.
void rptPresFromWindow() {
  RptPres r(RptPres::Kind::Classified, RptPres::Caller::BudgetWindow);
  r.run();
}

void zeboRptPresNd() {
  RptPres r(RptPres::Kind::Plain);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTPRES", zeboRptPres);
QARU_EXPORT_PROCEDURE("ZEBO:RPTPRESND", zeboRptPresNd);

}  // namespace qaru::salary
