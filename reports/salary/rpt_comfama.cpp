/*
 * Lists salary-history rows with a monthly salary whose formula depends on the employee's
 * working-day type. Records pass through takeRecord, which filters, numbers the line, computes the
 * salary from the current EMP and HSL rows, settles the group and prints. Along the way it counts
 * lines with a blank working-day type, and afterRecords reports that count once at the end. The
 * counters live in the report object and restart in prepare.
 */
#include "reports/salary/rpt_comfama.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/numeric.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window_driver.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/employee_view.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"
#include "reports/salary/rpt_tope_sal.hpp"

namespace qaru::salary {

namespace {
constexpr const char* kProcedure = "Zebo:RptComfama";
}  // namespace

double compensationFundSalary() {
  const dict::Emp& e = dict::emp();
  // Only this branch uses the payroll type's formula; a blank type fails the comparison and falls
  // through to the hours base.
  if (upper(e.jornada.clipped()) == "C") return roundAmount(reports::monthlySalaryOfCurrentRow());
  if (e.employeeHoursBase == 0) return 0;
  // A salary of 2,400,000 on a base of 240 hours is 10,000 an hour; times 8 x 365 / 12 that makes
  // 2,433,333.33 a month. Rounding is left to the end so that the hourly value keeps its decimals.
  double salary = dict::hsl().salario / e.employeeHoursBase;
  salary = salary * 8.0 * 365.0 / 12.0;
  return roundAmount(salary);
}

std::string withoutWorkingDayText(long lines) {
  // The empty text is the signal on which afterRecords shows no message.
  if (lines == 0) return {};
  const std::string what = lines == 1 ? "1 línea sin tipo de jornada: su salario se calculó"
                                      : std::to_string(lines) +
                                            " líneas sin tipo de jornada: su salario se calculó";
  return what + " por la base de horas del empleado";
}

RptComfama::RptComfama() = default;
RptComfama::~RptComfama() = default;

reports::ReportDef RptComfama::setup() const {
  reports::ReportDef s;
  s.procedureName = kProcedure;
  s.layout = [this] { return layouts::qaru085(line_); };
  s.view = reports::employeesView(true);
  s.relations = dict::definedTables(
      {"ARE", "BCO", "CCO", "CIU", "DPT", "HOR", "REL", "TUR", "CPR", "OFI", "RSI", "NOM", "TNM"});
  s.geometry = layouts::kCompensationFundGeometry;
  s.recordSteps = {reports::employeeVisibility()};
  return s;
}

void RptComfama::bind(expr::Binder& binder) {
  for (const std::string& name : bindModuleNames(
           binder, {"glo:apenmb", "glo:salto", "GLO:ORDEN", "GLO:CAMRPMTO", "GLO:RPMTO",
                    "GLO:DESCPMTO", "glo:Informacion", "glo:fec", "glo:fec_d", "glo:fec_h",
                    "loc:csc", "loc:nro", "loc:salario", "GLO:QCL"})) {
    // Compared in lower case, so the spelling used in the list above does not matter. The binder
    // receives addresses inside line_, which must stay valid while expressions are evaluated.
    const std::string n = lower(name);
    if (n == "loc:csc")
      binder.bind(name, &line_.csc);
    else if (n == "loc:nro")
      binder.bind(name, &line_.nro);
    else if (n == "loc:salario")
      binder.bind(name, &line_.salario);
  }
}

Level RptComfama::prepare() {
  line_ = {};
  withoutWorkingDay_ = 0;
  groupBreak_.reset();
  dict::emp() = {};
  // Reads the shared GLO:ORDEN and writes the extended order back to it, so the chosen order must
  // be in place before prepare runs.
  dict::glo().orden = surnameOrderAfter(dict::glo().orden.str());
  return Level::Benign;
}

void RptComfama::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, "RPT:GROUPFOOTER");
}

report::TakeResult RptComfama::takeRecord() {
  printed_ = false;
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  line_.nro = 1;
  // Counted after the rule, so filtered records leave no gaps in the numbering.
  ++line_.csc;
  reports::employeeNameLine();
  // The line is still printed with the hours-base salary; the count only feeds the closing
  // message.
  if (dict::emp().jornada.empty()) ++withoutWorkingDay_;
  line_.salario = compensationFundSalary();
  groupBreak_.apply();
  print(layouts::kCompensationFundDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptComfama::fileLine() const {
  if (!printed_) return std::nullopt;
  report::FileLine l;
  l.text(glo().apenmb.str())
      .number(line_.nro)
      .text(dict::emp().empleado.str())
      .text(dict::emp().jornada.str())
      .amount(line_.salario)
      .number(line_.csc);
  return l;
}

void RptComfama::afterRecords() {
  const std::string text = withoutWorkingDayText(withoutWorkingDay_);
  // Without a window driver there is nowhere to show the message, and the run ends without it.
  if (!text.empty() && currentDriver())
    message(text, kProcedure, MessageIcon::Exclamation, buttons::kOk);
}

void zeboRptComfama() {
  RptComfama r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTCOMFAMA", zeboRptComfama);

}  // namespace qaru::salary
