#include "reports/statistics/headcount/rpt_nro_emp.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::statistics {

namespace {
constexpr const char* kProcedure = "Zebo:RptNroEmp";
}  // namespace

RptNroEmp::RptNroEmp() = default;
RptNroEmp::~RptNroEmp() = default;

reports::ReportDef RptNroEmp::setup() const {
  reports::ReportDef s;
  s.procedureName = kProcedure;
  s.layout = [this] { return layouts::qaru080(line_); };
  s.view.primary = &dict::empTable();
  s.view.primaryBuffer = &dict::emp();
  s.view.sortKey = "EMP:EMPLLAVE";
  s.relations = dict::definedTables({"ARE", "CCO", "CIU", "CTB", "DPT", "HOR", "REL", "TUR"});
  s.geometry = layouts::kHeadcountGeometry;
  // One line per payroll type and class: the class alone would mix types.
  if (clip(glo().campo.str()) == "Nomina") s.orderSuffix = ",emp:tipo_nom";
  // The unclassified count takes every employee; the window leaves no filter.
  s.filter = std::string();
  s.recordSteps = {reports::employeeVisibility()};
  return s;
}

void RptNroEmp::bind(expr::Binder& binder) {
  for (const std::string& name : bindModuleNames(
           binder, {"GLO:QCL", "GLO:CAMRPMTO", "GLO:RPMTO", "GLO:DESCPMTO", "loc:filter", "loc:nro",
                    "loc:clase", "loc:string", "loc:descripcion", "glo:Tip_pr", "glo:apenmb",
                    "glo:campo", "glo:dias_ano", "glo:f_d", "glo:f_h", "glo:retirados", "glo:salto",
                    "glo:tipo_inf", "glo:tipo_infor", "qcla", "qcli", "qcll", "qcls"})) {
    const std::string n = lower(name);
    if (n == "loc:nro")
      binder.bind(name, &line_.nro);
    else if (n == "loc:clase")
      binder.bind(name, expr::Getter([this] { return Value(line_.clase); }));
    else if (n == "loc:string")
      binder.bind(name, expr::Getter([this] { return Value(line_.string); }));
    else if (n == "loc:descripcion")
      binder.bind(name, expr::Getter([this] { return Value(line_.descripcion); }));
    else  // bound for filter expressions; always empty
      binder.bind(name, expr::Getter([] { return Value(std::string()); }));
  }
}

Level RptNroEmp::prepare() {
  line_ = {};
  dict::emp() = {};
  dict::ofi() = {};
  dict::cco() = {};
  field_ = headcountField(glo().campo.str());
  // Without a field every employee would fall on one blank line.
  if (!field_) {
    message("El campo a listar \"" + clip(glo().campo.str()) + "\" no es valido", "",
            MessageIcon::Hand, buttons::kOk);
    return Level::Fatal;
  }
  line_.string = field_->heading;
  return Level::Benign;
}

report::TakeResult RptNroEmp::takeRecord() {
  counted_ = false;
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  line_.nro = 1;
  reports::employeeNameLine();
  line_.clase = field_->code();
  line_.descripcion = field_->description().substr(0, 30);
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

QARU_EXPORT_PROCEDURE("ZEBO:RPTNROEMP", zeboRptNroEmp);

}  // namespace qaru::statistics
