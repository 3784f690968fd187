/*
 * Lists employees by number of children, either one exact number or a range, with or without
 * classification. prepare extends the shared filter and order with the children condition, whose
 * names bind ties to the module globals, and takeRecord then numbers and prints each employee the
 * first time it comes up. line_, GLO:APENMB and the EMP record carry the values of the current
 * line to the layout, to fileLine and, in the classified form, to the preview export.
 */
#include "reports/personnel/rpt_nro_hijos.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/employee_view.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::personnel {

namespace {

constexpr const char* kProcedure = "Zebo:RptNroHijos";
constexpr const char* kUnclassified = "Zebo:RptNroHijosND";

// A count of children written as a plain number.
std::string plain(double n) {
  // The cast drops any fraction, so 2.0 is written "2", where std::to_string on the double itself
  // would give "2.000000".
  return std::to_string(static_cast<long long>(n));
}

}  // namespace

// The condition holds the names of the bounds, not their values, so it can be evaluated only with
// the names bind supplies. Option "S" asks for equality with the minimum alone; every other
// option, blank included, asks for the range with both ends included. With an empty filter, "S"
// gives just "emp:nro_hijos = glo:Tope_minimo".
std::string childrenFilter(const std::string& filter, const std::string& option) {
  const std::string base = clip(filter);
  if (option == "S")
    return base.empty() ? "emp:nro_hijos = glo:Tope_minimo"
                        : base + " and emp:nro_hijos = glo:Tope_minimo";
  if (base.empty()) return "emp:nro_hijos >= glo:Tope_minimo and emp:nro_hijos <= glo:Tope_maximo";
  return base + " and emp:nro_hijos >= " + "glo:Tope_minimo AND emp:nro_hijos <= glo:Tope_maximo";
}

// The incoming order stays in front, so classification fields keep their groups together and the
// number of children sorts within them. An order of "emp:x" becomes
// "emp:x,emp:nro_hijos,Emp:apellido,emp:nombre".
std::string childrenOrder(const std::string& order) {
  const std::string base = clip(order);
  if (base.empty()) return "emp:nro_hijos,Emp:apellido,emp:nombre";
  return base + ",emp:nro_hijos,Emp:apellido,emp:nombre";
}

// With bounds 2 and 4, "S" gives "Empleados con 2 Hijos" and "R" gives "Empleados con 2 a 4
// Hijos".
std::string childrenSubtitle(const std::string& option, double minimum, double maximum) {
  if (option == "S") return "Empleados con " + plain(minimum) + " Hijos";
  if (option == "R") return "Empleados con " + plain(minimum) + " a " + plain(maximum) + " Hijos";
  return {};
}

// The column getters read when they are called: the first refers to the caller's line, the others
// to the module globals and the EMP record. The line passed in must therefore outlive the
// definition, and a row has to be taken while its employee is still the current one.
reports::PreviewExportDef childrenExportDef(const layouts::ChildrenLine& l) {
  const ModuleGlobals& m = glo();
  return {.procedureName = kProcedure,
          .title = "Reporte Nro de empleados por numero de hijos",
          .columns = {{"CONSECUTIVO", "@n-5", [&l] { return Value(l.csc); }},
                      {"EMPLEADO", "@s20", [] { return Value(dict::emp().empleado.str()); }},
                      {"NOMBRE", "@S20", [&m] { return Value(m.apenmb.str()); }},
                      {"NRO_HIJOS", "@n2",
                       [] { return Value(static_cast<std::int32_t>(dict::emp().nro_hijos)); }}},
          .bands = {layouts::kChildrenDetail}};
}

RptNroHijos::RptNroHijos(Kind kind) : kind_(kind) {}
RptNroHijos::~RptNroHijos() = default;

reports::ReportDef RptNroHijos::setup() const {
  reports::ReportDef s;
  s.procedureName = classified() ? kProcedure : kUnclassified;
  if (classified())
    s.layout = [this] { return layouts::qaru045(line_); };
  else
    s.layout = [this] { return layouts::qaru046(line_); };
  // The chooser may name the salary history (the raise's date or motive):
  // the employees are read with their salary-history rows, so that such a
  // range keeps those with a change in it, and each is listed once.
  s.view = reports::employeesView(true);
  s.relations = dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR", "NOM",
                                     "DEP", "OFI", "RSI", "DCT", "TNM", "HSL"});
  s.geometry = layouts::kChildrenGeometry;
  s.recordSteps = {reports::employeeVisibility()};
  if (classified())
    s.previewExport = [this] {
      // line_ is a member, so the references held by the export's columns stay valid as long as
      // the report object does.
      return std::make_unique<reports::PreviewExport>(childrenExportDef(line_));
    };
  return s;
}

// The two counters are bound by address, so an expression sees the value of the current line.
// Other names left to the report read as empty strings.
void RptNroHijos::bind(expr::Binder& binder) {
  ModuleGlobals& g = glo();
  for (const std::string& name : bindModuleNames(
           binder, {"qcls", "GLO:QCL", "qcli", "qcll", "glo:f_d", "glo:f_h", "glo:tipo_inf",
                    "glo:apenmb", "glo:tipo_infor", "glo:salto", "GLO:CAMRPMTO", "GLO:RPMTO",
                    "GLO:DESCPMTO", "glo:Tip_pr", "glo:retirados", "glo:dias_ano", "loc:filter",
                    "loc:salario", "loc:csc", "loc:nro", "GLO:STRING99"})) {
    const std::string n = lower(name);
    if (n == "loc:csc")
      binder.bind(name, &line_.csc);
    else if (n == "loc:nro")
      binder.bind(name, &line_.nro);
    else  // bound for filter expressions; nothing assigns them
      binder.bind(name, expr::Getter([] { return Value(std::string()); }));
  }
  // The children condition reads the listing's own option and bounds, never
  // the salary caps another window left under the same names.
  binder.bind("glo:tope_maximo", &g.hijos_maximo);
  binder.bind("glo:Tope_minimo", &g.hijos_minimo);
  binder.bind("glo:tope", expr::Getter([&g] { return Value(g.hijos.str()); }));
}

// orden and filtrado are extended in place in the shared dictionary globals. A second call without
// fresh criteria would add the same condition and fields once more.
Level RptNroHijos::prepare() {
  line_ = {};
  listed_.clear();
  groupBreak_.reset();
  dict::ofi() = {};
  dict::Globals& d = dict::glo();
  const ModuleGlobals& g = glo();
  d.orden = childrenOrder(d.orden.str());
  d.filtrado = childrenFilter(d.filtrado.str(), g.hijos.clipped());
  // The subtitle takes the same option and bounds as the filter, so the heading and the selection
  // agree.
  line_.string99 = childrenSubtitle(g.hijos.clipped(), g.hijos_minimo, g.hijos_maximo);
  return Level::Benign;
}

void RptNroHijos::openReport(report::ReportLayout& layout) {
  if (classified()) pageBreakAfterWhenSalto(layout, "RPT:GROUPFOOTER");
}

report::TakeResult RptNroHijos::takeRecord() {
  printed_ = false;
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  // An employee comes up once for each salary-history row. insert reports false for a code already
  // in the set, so three rows of one employee give one line and raise csc by 1. The test stands
  // before the counter so that repeats leave no gaps in the numbering.
  if (!listed_.insert(clip(dict::emp().empleado.str())).second) return report::TakeResult::Filtered;
  // Each line counts as 1, which makes a sum of this field a count of employees.
  line_.nro = 1;
  ++line_.csc;
  reports::employeeNameLine();
  if (classified()) groupBreak_.apply();
  print(layouts::kChildrenDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

// Name and employee values come from shared records, so this must run before the next employee is
// read.
std::optional<report::FileLine> RptNroHijos::fileLine() const {
  if (!printed_) return std::nullopt;
  report::FileLine l;
  l.number(line_.csc)
      .text(dict::emp().empleado.str())
      .text(glo().apenmb.str())
      .number(dict::emp().nro_hijos)
      .number(line_.nro);
  return l;
}

void zeboRptNroHijos() {
  RptNroHijos r;
  r.run();
}

void zeboRptNroHijosNd() {
  RptNroHijos r(RptNroHijos::Kind::Unclassified);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTNROHIJOS", zeboRptNroHijos);
QARU_EXPORT_PROCEDURE("ZEBO:RPTNROHIJOSND", zeboRptNroHijosNd);

}  // namespace qaru::personnel
