/*
 * Prints salary-history rows with their monthly salary, limited by the salary cap. In takeRecord
 * the capped_ helper decides whether a row goes on and supplies its salary; accepted rows are
 * numbered, grouped and printed, and afterRecords lets the same helper tell what it left out. One
 * class serves two runs, with and without classification, and classified_ switches only the way
 * the group is set.
 */
#include "reports/salary/rpt_modelo.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/employee_view.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"
#include "reports/salary/rpt_tope_sal.hpp"

namespace qaru::salary {

namespace {
constexpr const char* kProcedure = "zebo:modelo";
}  // namespace

RptModelo::RptModelo(bool classified) : classified_(classified) {}
RptModelo::~RptModelo() = default;

reports::ReportDef RptModelo::setup() const {
  reports::ReportDef s;
  s.procedureName = kProcedure;
  s.layout = [this] { return layouts::qaru084(line_); };
  s.view = reports::employeesView(true);
  s.relations = dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR", "NOM",
                                     "DEP", "OFI", "RSI", "DCT", "TNM"});
  s.geometry = layouts::kSalaryReportGeometry;
  s.recordSteps = {reports::employeeVisibility()};
  return s;
}

void RptModelo::bind(expr::Binder& binder) {
  for (const std::string& name : bindModuleNames(
           binder, {"qcls", "GLO:QCL", "qcli", "qcll", "glo:f_d", "glo:f_h", "glo:tipo_inf",
                    "glo:apenmb", "glo:tipo_infor", "glo:salto", "GLO:CAMRPMTO", "GLO:RPMTO",
                    "GLO:DESCPMTO", "glo:Tip_pr", "glo:retirados", "glo:dias_ano", "loc:salario",
                    "loc:csc", "loc:nro"})) {
    // The match is made in lower case, and the fields are bound by address, so later changes to
    // line_ are seen without binding again.
    const std::string n = lower(name);
    if (n == "loc:salario")
      binder.bind(name, &line_.salario);
    else if (n == "loc:csc")
      binder.bind(name, &line_.csc);
    else if (n == "loc:nro")
      binder.bind(name, &line_.nro);
  }
}

Level RptModelo::prepare() {
  line_ = {};
  // The helper lasts as long as the report, so its state is reset here together with the line and
  // the group.
  capped_.reset();
  groupBreak_.reset();
  dict::emp() = {};
  dict::ofi() = {};
  dict::cco() = {};
  // The extended order is stored in the shared GLO:ORDEN itself, not in a copy belonging to the
  // run.
  dict::glo().orden = surnameOrderAfter(dict::glo().orden.str());
  return Level::Benign;
}

void RptModelo::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, "RPT:GROUPFOOTER");
}

// Each line is cap-tested on, and shows, the salary of its own
// salary-history row: the current one, or each change the criteria chose.
report::TakeResult RptModelo::takeRecord() {
  printed_ = false;
  // The salary function is handed over rather than its result, so the helper calls it against the
  // rows current for this record. An empty result means the record is not printed; a salary of 0
  // is still a value and passes the test below.
  const std::optional<double> salary = capped_.employee(reports::monthlySalaryOfCurrentRow);
  if (!salary) return report::TakeResult::Filtered;
  line_.nro = 1;
  line_.salario = *salary;
  // Raised only for accepted records, which keeps the printed numbers consecutive.
  ++line_.csc;
  // Both branches run before print, so that the group texts belong to this line when it is laid
  // out.
  if (classified_)
    groupBreak_.apply();
  else
    criteria::startGroupTexts();
  print(layouts::kSalaryReportDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptModelo::fileLine() const {
  if (!printed_) return std::nullopt;
  report::FileLine l;
  // Two salaries go into the row: the one stored in HSL, per pay cycle, and then the monthly one
  // computed from it. HSL must still hold this record's row here.
  l.number(line_.csc)
      .text(dict::emp().empleado.str())
      .text(glo().apenmb.str())
      .number(dict::hsl().salario)
      .amount(line_.salario)
      .number(line_.nro);
  return l;
}

void RptModelo::afterRecords() {
  capped_.tellLeftOut(kProcedure);
}

void zeboModelo() {
  RptModelo r;
  r.run();
}

// The run started by the window; it has no exported name of its own, unlike zeboModelo.
void modeloWithoutClassification() {
  RptModelo r(false);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:MODELO", zeboModelo);

}  // namespace qaru::salary
