/*
 * Prints one detail line for each salary-history row that passes the retired-employee rule, and
 * offers the same data to the preview export and to a text file. Taking a record fills shared
 * dictionary buffers, module globals and the report's own line; the layout, the export columns and
 * the file line then read from these. Those outputs therefore depend on the record step having run
 * first.
 */
#include "reports/common/employee_view.hpp"
#include "reports/salary/rpt_aumento.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/common/preview_export.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::salary {

namespace {

constexpr const char* kProcedure = "Zebo:RptAumento";

// The job of the employee in the OFI buffer; cleared when the code has no row.
void readJob() {
  dict::Ofi& o = dict::ofi();
  o = {};
  // The key goes in after the buffer is cleared and before the fetch, which looks the row up by
  // it. Clearing again on failure removes the key too, so an unknown code does not stay behind
  // looking like a job.
  o.jobTitleCode = dict::emp().oficio.str();
  if (!dict::fileOf(dict::ofiTable()).fetch("OFILLAVE")) o = {};
}

}  // namespace

reports::PreviewExportDef increaseExportDef(const layouts::IncreaseLine& l) {
  // The column callbacks keep references to the globals and to the caller's line and read them
  // when called, so they give the current row's values. The line must outlive the returned
  // definition.
  const ModuleGlobals& m = glo();
  const dict::Globals& g = dict::glo();
  return {.procedureName = kProcedure,
          .title = "Reporte Aumento de loss Empleados ",
          .columns = {{"CAMRPMTO", "@S20", [&g] { return Value(g.camrpmto.str()); }},
                      {"RPMTO", "@S20", [&g] { return Value(g.rpmto.str()); }},
                      {"apenmb", "@S20", [&m] { return Value(m.apenmb.str()); }},
                      {"DESCRIPCION", "@s40", [] { return Value(dict::ofi().descripcion.str()); }},
                      {"SALARIO", "@n11", [] { return Value(dict::hsl().salario); }},
                      {"salario", "@n12.2", [&l] { return Value(l.salario); }},
                      {"F_AUMENTO", "@d6.", [] { return Value(dict::hsl().f_aumento); }},
                      {"nro", "@n-3", [&l] { return Value(l.nro); }}},
          .bands = {layouts::kIncreaseDetail}};
}

RptAumento::RptAumento() = default;
RptAumento::~RptAumento() = default;

reports::ReportDef RptAumento::setup() const {
  reports::ReportDef s;
  s.procedureName = kProcedure;
  // This callback and the export one below capture the report itself and use its line, so the
  // definition must not be used after the report is destroyed.
  s.layout = [this] { return layouts::qaru017(line_); };
  s.view = reports::employeesView(true);
  s.relations = dict::definedTables({"ARE", "BCO", "CCO", "CIU", "CTB", "HOR", "REL", "TUR", "NOM",
                                     "DEP", "OFI", "RSI", "EMP", "DCT", "TNM", "HSL", "TMT"});
  s.geometry = layouts::kIncreaseGeometry;
  s.recordSteps = {reports::employeeVisibility()};
  s.previewExport = [this] {
    return std::make_unique<reports::PreviewExport>(increaseExportDef(line_));
  };
  return s;
}

void RptAumento::bind(expr::Binder& binder) {
  // The inner call binds the module names first, and its result goes to bindLocals together with
  // the two names that point into line_. Expressions thus read the number and salary of the row
  // being taken.
  bindLocals(binder,
             bindModuleNames(binder, kClassifiedReportNames,
                             {"GLO:STRING99", "glo:todos_anos", "loc:descripcion", "loc:f_ingreso",
                              "loc:filter", "loc:nro", "loc:empleado", "loc:salario", "loc:oficio",
                              "QCL:CLASIFICA", "QCL:DESDE", "QCL:HASTA"}),
             {{"loc:nro", numberAt(&line_.nro)}, {"loc:salario", numberAt(&line_.salario)}});
}

Level RptAumento::prepare() {
  // Assigned in place, so the addresses given out in bind stay valid while the values start from
  // zero. The group break and the three dictionary buffers are reset as well, so nothing from an
  // earlier run shows in the first row.
  line_ = {};
  groupBreak_.reset();
  dict::ofi() = {};
  dict::hsl() = {};
  dict::tmt() = {};
  return Level::Benign;
}

void RptAumento::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, "RPT:GROUPFOOTER");
}

report::TakeResult RptAumento::takeRecord() {
  // Lowered before the filter can return, so a filtered record does not write the previous row's
  // values to the file.
  printed_ = false;
  // The related row of the salary-history row the view delivered.
  reports::readRaiseMotive();
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  line_.nro = 1;
  reports::employeeNameLine();
  readJob();
  // Worked out before the group break and the detail are handled, because the layout reads line_.
  line_.salario = reports::monthlySalaryOfCurrentRow();
  groupBreak_.apply();
  print(layouts::kIncreaseDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptAumento::fileLine() const {
  if (!printed_) return std::nullopt;
  report::FileLine l;
  // The same values in the same order as the export columns, without CAMRPMTO and RPMTO. The two
  // salaries differ: the first is the one stored in the history row, the second the monthly salary
  // computed for it.
  l.text(glo().apenmb.str())
      .text(dict::ofi().descripcion.str())
      .number(dict::hsl().salario)
      .amount(line_.salario)
      .date(dict::hsl().f_aumento)
      .number(line_.nro);
  return l;
}

void zeboRptAumento() {
  RptAumento r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTAUMENTO", zeboRptAumento);

}  // namespace qaru::salary
