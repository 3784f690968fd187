/*
 * Prints an address label for each employee the retired rule lets through, in a classified or an
 * unclassified form according to the Kind given to the constructor. The steps share label_,
 * GLO:APENMB and the dictionary records: prepare clears the working state, takeRecord fills it and
 * prints, and fileLine then turns the same values into an output line. fileLine therefore speaks
 * for the employee takeRecord handled last, and printed_ tells whether that one was printed.
 */
#include "reports/personnel/rpt_label.hpp"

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

constexpr const char* kClassified = "Zebo:RptLabel";
constexpr const char* kUnclassified = "Zebo:RptLabelND";

// The label's city: the CIU row of the employee's city code; a code no row
// has leaves the line blank and the label prints all the same.
void lookUpCity() {
  // This is the shared CIU record, not a copy. It is emptied before the key is set so that nothing
  // of the previous label's city stays in it.
  dict::Ciu& ciu = dict::ciu();
  ciu = {};
  ciu.cityCode = dict::emp().ciudad.str();
  // A failed fetch leaves at least the searched code in the record, so it is emptied again.
  if (!dict::fileOf(dict::ciuTable()).fetch("CIULLAVE")) ciu = {};
}

}  // namespace

// A blank or unknown sex falls into the first return, whatever the marital status. "f " with "so"
// gives "Señorita:", and "F" with a blank status gives "Señora:".
std::string labelSalutation(const std::string& sex, const std::string& maritalStatus) {
  if (upper(clip(sex)) != "F") return "Señor:";
  return upper(clip(maritalStatus)) == "SO" ? "Señorita:" : "Señora:";
}

std::string labelNameLine(const std::string& names, const std::string& surname) {
  // The cut happens on assignment to this buffer. "ANA" and "RUIZ" give "ANA RUIZ ."; 20 letters
  // in each name make 43 characters, so the end of the surname and the period are lost.
  CString<36> line;
  line = clip(names) + " " + clip(surname) + " " + ".";
  return line.str();
}

RptLabel::RptLabel(Kind kind) : kind_(kind) {}
RptLabel::~RptLabel() = default;

reports::ReportDef RptLabel::setup() const {
  reports::ReportDef s;
  s.procedureName = classified() ? kClassified : kUnclassified;
  if (classified()) {
    // The lambda captures this and hands over label_, so the definition must not be used after the
    // report object is gone.
    s.layout = [this] { return layouts::qaru063(label_); };
    s.relations = dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR",
                                       "NOM", "DEP", "OFI", "RSI", "DCT", "TNM"});
    s.geometry = layouts::kClassifiedLabelGeometry;
  } else {
    s.layout = [this] { return layouts::qaru062(label_); };
    s.relations = dict::definedTables({"CIU", "EMP"});
    s.geometry = layouts::kLabelGeometry;
  }
  // The classified labels read the salary-history row the chooser's
  // criteria may name; the others the employees alone.
  s.view = reports::employeesView(classified());
  s.recordSteps = {reports::employeeVisibility()};
  s.stepper = true;
  s.stepperKey = [] { return Value(dict::emp().empleado.str()); };
  return s;
}

// bindModuleNames gives back the names this report has to bind itself. A name added to a list
// without a branch of its own below ends in the last one and reads as an empty string.
void RptLabel::bind(expr::Binder& binder) {
  const std::vector<std::string> own =
      classified()
          ? bindModuleNames(binder, {"qcls", "GLO:QCL", "qcli", "qcll", "glo:f_d", "glo:f_h",
                                     "glo:tipo_inf", "glo:apenmb", "glo:tipo_infor", "glo:salto",
                                     "GLO:CAMRPMTO", "GLO:RPMTO", "GLO:DESCPMTO", "glo:Tip_pr",
                                     "glo:retirados", "glo:dias_ano", "loc:filter", "loc:salario",
                                     "loc:csc", "loc:nro"})
          : bindModuleNames(binder, {"glo:apenmb", "glo:retirados", "loc:filter", "loc:salario",
                                     "loc:nro", "loc:presentacion"});
  for (const std::string& name : own) {
    // The lists mix upper and lower case, so the comparison is made on a lowered copy while the
    // name is bound as it was spelled.
    const std::string n = lower(name);
    if (n == "loc:nro")
      binder.bind(name, &label_.nro);
    else if (n == "loc:presentacion")
      binder.bind(name, expr::Getter([this] { return Value(label_.presentacion); }));
    else if (n == "loc:salario")
      binder.bind(name, expr::Getter([] { return Value(0.0); }));
    else if (n == "loc:csc")
      binder.bind(name, expr::Getter([] { return Value(0); }));
    else  // loc:filter: bound for filter expressions; nothing assigns it
      binder.bind(name, expr::Getter([] { return Value(std::string()); }));
  }
}

// The dictionary records are shared, so they are emptied here to keep values of earlier work out
// of the first label.
Level RptLabel::prepare() {
  label_ = {};
  groupBreak_.reset();
  dict::emp() = {};
  dict::ofi() = {};
  dict::cco() = {};
  // The labels follow the classification fields, then surname and names.
  reports::orderByNameAfterClassification(classified());
  return Level::Benign;
}

void RptLabel::openReport(report::ReportLayout& layout) {
  if (classified()) pageBreakAfterWhenSalto(layout, "RPT:GROUPFOOTER");
}

report::TakeResult RptLabel::takeRecord() {
  // Cleared before the retired rule can return, so that a filtered employee does not repeat the
  // previous file line.
  printed_ = false;
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  const dict::Emp& e = dict::emp();
  // A constant 1, not a running number: added up over a group it gives the number of labels.
  label_.nro = 1;
  glo().apenmb = labelNameLine(e.nombre.str(), e.apellido.str());
  lookUpCity();
  label_.presentacion = labelSalutation(e.sexo.str(), e.est_civil.str());
  // The group values must be those of this employee before its detail band is printed.
  if (classified()) groupBreak_.apply();
  print(layouts::kLabelDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptLabel::fileLine() const {
  if (!printed_) return std::nullopt;
  report::FileLine l;
  l.text(label_.presentacion)
      .text(glo().apenmb.str())
      .text(dict::emp().direccion.str())
      .text(dict::ciu().nombre.str())
      .number(label_.nro);
  return l;
}

void zeboRptLabel() {
  RptLabel r(RptLabel::Kind::Classified);
  r.run();
}

void zeboRptLabelNd() {
  RptLabel r(RptLabel::Kind::Unclassified);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTLABEL", zeboRptLabel);
QARU_EXPORT_PROCEDURE("ZEBO:RPTLABELND", zeboRptLabelNd);

}  // namespace qaru::personnel
