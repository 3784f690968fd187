/*
 * Prints a sheet with one line per accepted employee, grouped by classification or as a plain
 * list. The Kind decides the layout, tables, view and bound names in setup and bind, and also how
 * takeRecord counts. prepare clears row_, the group break and the shared records before the first
 * employee; takeRecord fills them and prints, and fileLine reads them back if printed_ says a line
 * came out.
 */
#include "reports/personnel/rpt_pacto.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/employee_view.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::personnel {

namespace {

constexpr const char* kClassified = "Zebo:RptPacto";
constexpr const char* kUnclassified = "Zebo:RptPactoNd";

}  // namespace

RptPacto::RptPacto(Kind kind) : kind_(kind) {}
RptPacto::~RptPacto() = default;

reports::ReportDef RptPacto::setup() const {
  reports::ReportDef s;
  s.procedureName = classified() ? kClassified : kUnclassified;
  if (classified()) {
    // Both layouts are built on the same row_, captured through this, so the definition must not
    // be used after the report object is gone.
    s.layout = [this] { return layouts::qaru065(row_); };
    s.relations = dict::definedTables({"ARE", "CCO", "CTB", "DEP", "HOR", "REL", "TMT", "TUR",
                                       "TNM", "NOM", "OFI", "RSI", "DCT"});
    s.geometry = layouts::kPactGeometry;
    s.progressCaption = "Gemeramdo Reportes...";
  } else {
    s.layout = [this] { return layouts::qaru066(row_); };
    s.relations = dict::definedTables({"CCO", "CTB", "RSI", "HSL"});
    s.geometry = layouts::kUnclassifiedPactGeometry;
  }
  // The classified sheet reads the salary-history row the chooser's
  // criteria may name; the other one each employee once.
  s.view = reports::employeesView(classified());
  s.recordSteps = {reports::employeeVisibility()};
  s.stepper = true;
  // The key is read from the shared EMP record at each call, so it follows the employee being
  // read.
  s.stepperKey = [] { return Value(dict::emp().empleado.str()); };
  return s;
}

// The names bindModuleNames returns are the ones this report supplies. loc:nro and loc:csc are
// bound by address and follow the current line; a name without its own branch reads as an empty
// string.
void RptPacto::bind(expr::Binder& binder) {
  const std::vector<std::string> own =
      classified()
          ? bindModuleNames(binder, {"qcls", "glo:f_d", "glo:f_h", "glo:apenmb", "glo:salto",
                                     "GLO:QCL", "qcli", "GLO:STRING99", "GLO:CAMRPMTO", "GLO:RPMTO",
                                     "GLO:DESCPMTO", "qcll", "glo:retirados", "loc:filter",
                                     "loc:nro", "glo:fec_h", "glo:fec_d", "loc:csc"})
          : bindModuleNames(binder, {"glo:apenmb", "glo:retirados", "glo:tipo_infor", "glo:f_d",
                                     "glo:f_h", "loc:filter", "loc:nro"});
  for (const std::string& name : own) {
    const std::string n = lower(name);
    if (n == "loc:nro")
      binder.bind(name, &row_.nro);
    else if (n == "loc:csc")
      binder.bind(name, &row_.csc);
    else  // loc:filter: bound for filter expressions; nothing assigns it
      binder.bind(name, expr::Getter([] { return Value(std::string()); }));
  }
}

Level RptPacto::prepare() {
  row_ = {};
  groupBreak_.reset();
  // These records are shared with other code, so old contents are dropped before the first
  // employee is read.
  dict::emp() = {};
  dict::ofi() = {};
  dict::cco() = {};
  // The classified sheet follows the classification fields before surname
  // and names: a sheet sorted on anything else would cut a group in pieces
  // wherever the classification value comes back. No contract-type
  // condition is added: no window sets the value it would compare with.
  reports::orderByNameAfterClassification(classified());
  return Level::Benign;
}

void RptPacto::openReport(report::ReportLayout& layout) {
  if (classified()) pageBreakAfterWhenSalto(layout, "RPT:GROUPFOOTER");
}

report::TakeResult RptPacto::takeRecord() {
  printed_ = false;
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  // The two forms count differently. For the third accepted employee the classified sheet has csc
  // 3 and nro 1, so that adding up nro counts a group, while the plain list has nro 3 and leaves
  // csc at 0. Counting comes after the retired rule, so filtered employees use no number.
  if (classified()) {
    ++row_.csc;
    row_.nro = 1;
  } else {
    ++row_.nro;
  }
  reports::employeeNameLine();
  // The group break is applied before printing, so that the line goes out under its own group.
  if (classified()) groupBreak_.apply();
  print(layouts::kPactDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

// The number written is nro: 1 on each classified line, the running number in the plain list.
std::optional<report::FileLine> RptPacto::fileLine() const {
  if (!printed_) return std::nullopt;
  report::FileLine l;
  l.plain(row_.nro).text(glo().apenmb.str());
  return l;
}

void zeboRptPacto() {
  RptPacto r(RptPacto::Kind::Classified);
  r.run();
}

void zeboRptPactoNd() {
  RptPacto r(RptPacto::Kind::Unclassified);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTPACTO", zeboRptPacto);
QARU_EXPORT_PROCEDURE("ZEBO:RPTPACTOND", zeboRptPactoNd);

}  // namespace qaru::personnel
