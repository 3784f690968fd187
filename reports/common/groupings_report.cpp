/*
 * Turns grouping assignments into numbered report lines, leaving to each derived listing its own
 * values and file line. prepare() clears the state of a run, and takeRecord() then filters, fills
 * and prints one view row at a time. The member line_ is shared: the layout and the filter names
 * are tied to it, and lineValues() completes it before printing. fileLine() follows takeRecord()
 * and relies on the flag it leaves.
 */
#include "reports/common/groupings_report.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/organisation_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::reports {

ViewDef groupingsView() {
  ViewDef v;
  v.primary = &dict::ogrTable();
  v.primaryBuffer = &dict::ogr();
  v.joins = [] {
    return std::vector<data::ViewJoin>{
        data::throughKey(dict::empTable(), &dict::emp(), "EMP:EMPLLAVE",
                         {"OGR:GroupingEmployeeCode"}),
        data::throughKey(dict::hslTable(), &dict::hsl(), "HSL:HSLLLAVE", {"EMP:EMPLEADO"}),
        data::throughKey(dict::agdTable(), &dict::agd(), "AGD:AGDLLAVE",
                         {"OGR:AGRUPACION", "OGR:DATO"}),
        data::throughKey(dict::agrTable(), &dict::agr(), "AGR:AGRLLAVE",
                         {"AGD:DatumGroupingCode"})};
  };
  v.sortKey = "OGR:OGRLLAVE";
  return v;
}

std::vector<std::string> groupingsBoundNames() {
  return {"qcls",         "GLO:QCL",      "qcli",          "qcll",           "glo:f_d",
          "glo:f_h",      "glo:tipo_inf", "glo:apenmb",    "glo:tipo_infor", "glo:salto",
          "GLO:CAMRPMTO", "GLO:RPMTO",    "GLO:DESCPMTO",  "glo:Tip_pr",     "glo:retirados",
          "glo:dias_ano", "loc:salario",  "loc:csc",       "loc:nro",        "glo:Tope_minimo",
          "glo:tope_maximo", "glo:clasifica"};
}

GroupingsReport::GroupingsReport(Own own) : own_(std::move(own)) {}

ReportDef GroupingsReport::setup() const {
  ReportDef s;
  s.procedureName = own_.procedureName;
  s.layout = [this] { return own_.layout(line_); };
  s.view = groupingsView();
  s.relations = own_.relations;
  s.geometry = own_.geometry;
  // The assignment's employee, whether or not an employee row answers to it.
  s.recordSteps = {employeeVisibility([] { return dict::ogr().groupingEmployeeCode.str(); })};
  s.stepper = true;
  s.stepperKey = [] { return Value(dict::ogr().groupingEmployeeCode.str()); };
  return s;
}

void GroupingsReport::bind(expr::Binder& binder) {
  for (const std::string& name : own_.boundNames) {
    // Module names are tried first; what remains is matched in lower case against the listing's
    // locals, so "LOC:Nro" finds line_.nro. A name that matches neither is passed over without an
    // error.
    if (bindModuleName(binder, name)) continue;
    const std::string n = lower(name);
    if (n == "loc:salario")
      binder.bind(name, &line_.salario);
    else if (n == "loc:csc")
      binder.bind(name, &line_.csc);
    else if (n == "loc:nro")
      binder.bind(name, &line_.nro);
    else if (n == "loc:edad")
      binder.bind(name, &line_.edad);
    else if (n == "loc:des_est")
      binder.bind(name, expr::Getter([this] { return Value(line_.des_est); }));
  }
}

Level GroupingsReport::prepare() {
  line_ = {};
  groupBreak_.reset();
  // Assignments kept from an earlier run of the same object would be filtered out as already
  // printed.
  printed_.clear();
  dict::emp() = {};
  dict::ofi() = {};
  dict::cco() = {};
  return Level::Benign;
}

void GroupingsReport::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, layouts::kGroupingGroupFooter);
}

report::TakeResult GroupingsReport::takeRecord() {
  linePrinted_ = false;
  if (!retiredEmployeeRule()) return report::TakeResult::Filtered;
  const dict::Ogr& o = dict::ogr();
  auto assignment = std::make_tuple(o.groupingEmployeeCode.clipped(), o.agrupacion.clipped(),
                                    o.dato.clipped());
  // If one assignment comes in three view rows and the first is printed, the other two stop here
  // and csc goes up by one, not three.
  if (printed_.count(assignment)) return report::TakeResult::Filtered;
  line_.nro = 1;
  employeeNameLine();
  dict::lookup(dict::empTable(), {Value(o.groupingEmployeeCode.str())});
  if (!lineValues()) return report::TakeResult::Filtered;
  // Counted after lineValues() has accepted the record, so a refused one leaves no gap in the
  // numbering.
  ++line_.csc;
  groupBreak_.apply();
  print(layouts::kGroupingDetail);
  // Remembered only once printed: an assignment that lineValues() refused on one view row can
  // still be printed from a later one.
  printed_.insert(std::move(assignment));
  linePrinted_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> GroupingsReport::fileLine() const {
  // The record hook asks for a file line even when takeRecord() filtered the row. Without this
  // test, a repeated or refused assignment would still add a line to the file.
  if (!linePrinted_) return std::nullopt;
  return ownFileLine();
}

}  // namespace qaru::reports
