/*
 * Adds the last vacation year taken to the active staff listing. The years are read with one query
 * for the whole selection, on the first employee, and then looked up per employee from a map,
 * which avoids a query per line. The query uses the same status and criteria as the report.
 */
#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "platform/dictionary/benefit_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/sql_text.hpp"
#include "reports/common/own_sql_loop.hpp"
#include "reports/common/record_sources.hpp"
#include "reports/statistics/status/rpt_active_staff.hpp"

namespace qaru::statistics {

namespace {
constexpr const char* kProcedure = "Zebo:RptPerActivoAVac";
constexpr const char* kTaken = "3";  // the status of a vacation taken
}  // namespace

reports::ReportDef RptPerActivoAVac::setup() const {
  return statusDef(kProcedure, [this] { return layouts::qaru069(line_); },
                   layouts::kActiveStaffGeometry, relations());
}

Level RptPerActivoAVac::prepareOwn() {
  // Drops the previous run's years, since the next run may have other criteria.
  years_.reset();
  return ActiveStaffReport::prepareOwn();
}

void RptPerActivoAVac::readVacationYears() {
  const data::Dialect d = dict::database().dialect();
  // The status condition goes in front, so its value must also be the first parameter.
  ShownCondition where = ofTheseEmployees("VAC.EMPLEADO", status(), criteria(), d);
  where.condition.sql = "VAC.ESTADO = ? AND " + where.condition.sql;
  where.condition.params.insert(where.condition.params.begin(), std::string(kTaken));
  where.shown = "VAC.ESTADO = " + liquidation::sqlLiteral(kTaken, d) + " AND " + where.shown;
  dict::Vac& v = dict::vac();
  reports::OwnSqlLoop rows(dict::database(), dict::vacTable(), &v);
  if (!rows.open(reports::selectStatement(dict::vacTable(), where.condition, where.shown, {}, d)))
    throw reports::RunFailure(rows.failure());
  years_.emplace();
  while (rows.next()) {
    // Keeps the highest year whatever order the rows arrive in: 2019, 2021, 2020 leaves 2021.
    auto [at, added] = years_->try_emplace(v.empleado.clipped(), v.ano);
    if (!added && at->second < v.ano) at->second = v.ano;
  }
  if (rows.failed()) throw reports::RunFailure(rows.failure());
  v = {};
}

void RptPerActivoAVac::employeeValues() {
  // Tests whether the map exists, not whether it has entries, so a query that found no vacations
  // is not repeated. An employee absent from the map gets a blank year.
  if (!years_) readVacationYears();
  line_.ano.clear();
  if (auto at = years_->find(dict::emp().empleado.clipped()); at != years_->end())
    line_.ano = cutText(std::to_string(at->second), 4);
}

std::optional<report::FileLine> RptPerActivoAVac::fileLine() const {
  if (!printed_) return std::nullopt;
  const dict::Emp& e = dict::emp();
  report::FileLine l;
  l.text(e.empleado.str())
      .text(glo().apenmb.str())
      .text(line_.cco)
      .text(e.tp_contr.str())
      .text(line_.ano)
      .number(dict::hsl().salario)
      .number(line_.salario);
  return l;
}

void zeboRptPerActivoAVac() {
  RptPerActivoAVac r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTPERACTIVOAVAC", zeboRptPerActivoAVac);

}  // namespace qaru::statistics
