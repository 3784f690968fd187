/*
 * Counts employees by the code of one chosen field, with or without classification groups. prepare
 * resolves the field and stops the run if there is none; takeRecord then fills line_ for each
 * accepted employee and prints the detail. The layouts, the bound expression names and the export
 * line all take their values from that one line_, so it must be filled before printing. The
 * classified_ flag set at construction selects the layout, bindings, group break and page-break
 * handling.
 */
#include "reports/statistics/headcount/rpt_nro_emp.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/progress_window.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"
#include "reports/statistics/headcount/headcount_source.hpp"

namespace qaru::statistics {

namespace {
constexpr const char* kProcedure = "Zebo:RptNroEmp";
constexpr const char* kClassifiedProcedure = "Zebo:RptNroEmpND";
}  // namespace

// The two fields measured in years are refused here as well, since headcountField does not know
// them; RptNroEmpAnos lists those.
const HeadcountField* listedField() {
  const HeadcountField* field = headcountField(glo().campo.str());
  // Without a field every employee would fall on one blank line.
  if (!field)
    message("No se puede listar por el campo " + clip(glo().campo.str()), "",
            MessageIcon::Hand, buttons::kOk);
  return field;
}

RptNroEmp::RptNroEmp(bool classified) : classified_(classified) {}
RptNroEmp::~RptNroEmp() = default;

// The layout functions capture this, so the definition must not be used after the report object is
// gone.
reports::ReportDef RptNroEmp::setup() const {
  reports::ReportDef s = headcountDef(classified_ ? kClassifiedProcedure : kProcedure, classified_);
  if (classified_)
    s.layout = [this] { return layouts::qaru078(line_); };
  else
    s.layout = [this] { return layouts::qaru080(line_); };
  s.relations = dict::definedTables({"ARE", "CCO", "CIU", "CTB", "DPT", "HOR", "REL", "TUR"});
  s.geometry = layouts::kHeadcountGeometry;
  // The order must bring equal codes together, because the lines are made per code; headcountOrder
  // sorts the listed column in upper case to match the folded code.
  s.order = headcountOrder(dict::glo().orden.str(), glo().campo.str());
  return s;
}

void RptNroEmp::bind(expr::Binder& binder) {
  const std::vector<std::string> locals =
      classified_
          ? bindModuleNames(binder, {"qcls", "GLO:QCL", "qcli", "qcll", "glo:f_d", "glo:f_h",
                                     "glo:tipo_inf", "glo:apenmb", "glo:tipo_infor", "glo:salto",
                                     "GLO:CAMRPMTO", "GLO:RPMTO", "GLO:DESCPMTO", "glo:retirados",
                                     "loc:filter", "loc:nro", "glo:campo", "qcla", "GLO:STRING99",
                                     "loc:clase", "loc:string", "loc:descripcion"})
          : bindModuleNames(binder, {"GLO:QCL", "GLO:CAMRPMTO", "GLO:RPMTO", "GLO:DESCPMTO",
                                     "loc:filter", "loc:nro", "loc:clase", "loc:string",
                                     "loc:descripcion", "glo:Tip_pr", "glo:apenmb", "glo:campo",
                                     "glo:dias_ano", "glo:f_d", "glo:f_h", "glo:retirados",
                                     "glo:salto", "glo:tipo_inf", "glo:tipo_infor", "qcla", "qcli",
                                     "qcll", "qcls"});
  // The getters read line_ when an expression is evaluated, not now. The address given for nro
  // stays good because prepare assigns into line_ and does not replace the object.
  bindLocals(binder, locals,
             {{"loc:nro", numberAt(&line_.nro)},
              {"loc:clase", [this] { return Value(line_.clase); }},
              {"loc:string", [this] { return Value(line_.string); }},
              {"loc:descripcion", [this] { return Value(line_.descripcion); }}});
}

// Clears what an earlier run may have left in the line, the group break and the employee and code
// buffers. field_ must be set here, since takeRecord uses it without a test; Fatal keeps the run
// from getting that far.
Level RptNroEmp::prepare() {
  line_ = {};
  groupBreak_.reset();
  dict::emp() = {};
  dict::ofi() = {};
  dict::cco() = {};
  field_ = listedField();
  if (!field_) return Level::Fatal;
  line_.string = field_->heading;
  return Level::Benign;
}

void RptNroEmp::openReport(report::ReportLayout& layout) {
  if (classified_) pageBreakAfterWhenSalto(layout, layouts::kHeadcountGroupFooter);
}

// Only the count without classification lets the rights take its Cancel away.
void RptNroEmp::progressOpened(Window& progress) {
  if (!classified_) reports::applyProgressCancelRight(progress, kProcedure);
}

report::TakeResult RptNroEmp::takeRecord() {
  // Reset before the retirement rule, so that fileLine writes nothing for an employee who is left
  // out.
  counted_ = false;
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  // One per accepted record: the count comes from adding these up, not from a counter kept here.
  line_.nro = 1;
  reports::employeeNameLine();
  line_.clase = field_->code();
  // The classified layout gets a shorter description, 20 characters against 30.
  line_.descripcion = leftChars(field_->description(), classified_ ? 20 : 30);
  // Applied after the line is filled and before the detail prints, so a change of group is dealt
  // with ahead of the new group's first employee.
  if (classified_) groupBreak_.apply();
  print(layouts::kHeadcountDetail);
  counted_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptNroEmp::fileLine() const {
  if (!counted_) return std::nullopt;
  report::FileLine l;
  l.text(dict::emp().empleado.str()).text(glo().apenmb.str()).number(line_.nro);
  return l;
}

void zeboRptNroEmp() {
  RptNroEmp r;
  r.run();
}

// ND is the classified form here, unlike ZEBO:RPTTOPESALND, which is the list without
// classification.
void zeboRptNroEmpNd() {
  RptNroEmp r(true);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTNROEMP", zeboRptNroEmp);
QARU_EXPORT_PROCEDURE("ZEBO:RPTNROEMPND", zeboRptNroEmpNd);

}  // namespace qaru::statistics
