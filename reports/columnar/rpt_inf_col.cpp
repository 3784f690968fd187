#include "reports/common/employee_view.hpp"
#include "reports/columnar/rpt_inf_col.hpp"

#include "framework/runtime/procedure_table.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/columnar_report_layout.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/record_visibility_check.hpp"

namespace qaru::columnar {

namespace {

void showReportMessage(const std::string& text, const std::string& caption, MessageIcon icon) {
  message(text, caption, icon, buttons::kOk);
}

}  // namespace

RptInfCol::RptInfCol(ColumnarKind kind, Caller caller)
    : core_(kind, showReportMessage), caller_(caller) {}

reports::ReportDef RptInfCol::setup() const {
  reports::ReportDef s;
  const bool ant = core_.kind() == ColumnarKind::ChosenBase;
  s.procedureName = core_.procedureName();
  s.layout = [this] { return core_.layout(); };
  s.view = reports::employeesView(ant);
  // Both reports are exported and the host may call either directly, so
  // both check the user's right to run them then. Through its window the
  // chosen-base report makes no check of its own: the user holds the
  // window's right, and a site may never have granted the report's.
  s.rightsCheck = !(ant && caller_ == Caller::ColumnarWindow);
  // Reports do nothing on Alt+F12; the chosen-base report alerts only the help key.
  s.helpKeyOnly = ant;
  s.bindAfterOpen = true;
  // The relation managers and tables the columnar reports open.
  s.relations = dict::definedTables({"ARE", "BCO", "CCO", "CIU", "CRG", "CTB", "DPT", "HOR", "REL",
                                     "TMT", "TUR", "NOM", "DEP", "OFI", "RSI", "DCT", "TNM", "HSL",
                                     "LGJ"});
  s.geometry =
      ant ? "#REPORT,AT(240,1688,13313,8344),PAPER(PAPER:USER,14000,11000)#DETAIL,AT(,,,115)"
          : "#REPORT,AT(354,2635,11760,7406),PAPER(PAPER:USER,14000,11000)#DETAIL,AT(,,,115)";
  // An employee the user may not see is left out of the whole run, its
  // ".kwt" line included.
  s.recordSteps = {reports::employeeVisibility()};
  s.stepper = true;
  s.stepperKey = [] { return Value(dict::emp().empleado.str()); };
  s.stepperLow = [] { return Value(dict::glo().e_d.str()); };
  s.stepperHigh = [] { return Value(dict::glo().e_h.str()); };
  return s;
}

void RptInfCol::bind(expr::Binder& binder) {
  core_.bind(binder);
}

Level RptInfCol::prepare() {
  return core_.prepare(binder());
}

report::TakeResult RptInfCol::takeRecord() {
  if (core_.takeRecord()) print(layouts::kColumnarDetail);
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptInfCol::fileLine() const {
  return core_.fileLine();
}

void zeboRptInfColAnt() {
  RptInfCol r(ColumnarKind::ChosenBase);
  r.run();
}

void rptInfColAntFromWindow() {
  RptInfCol r(ColumnarKind::ChosenBase, RptInfCol::Caller::ColumnarWindow);
  r.run();
}

void zeboRptInfColSal() {
  RptInfCol r(ColumnarKind::Salary);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTINFCOLANT", zeboRptInfColAnt);
QARU_EXPORT_PROCEDURE("ZEBO:RPTINFCOLSAL", zeboRptInfColSal);

}  // namespace qaru::columnar
