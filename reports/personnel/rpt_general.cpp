/*
 * Prints one card per employee, as a classified or an unclassified sheet; the two share the record
 * path and differ in layout, view, bound names, group breaks, the Cancel right and the preview
 * export. For a run, prepare() empties the state, then takeRecord() filters the current employee,
 * fills `card_` with the help of the lookup tables and prints the detail band. The bound names,
 * fileLine() and the export columns take their values from `card_` and the shared dictionary
 * buffers, so they must be read before the next record is taken.
 */
#include "reports/common/employee_view.hpp"
#include "reports/personnel/rpt_general.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/code_tables.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::personnel {

namespace {

constexpr const char* kClassified = "Zebo:RptGeneral";
constexpr const char* kUnclassified = "Zebo:RptGeneralND";

// Code, one blank, description, cut to the 35 characters the texts hold.
std::string described(const std::string& code, const std::string& description) {
  // A three-character code leaves 31 characters for the description (35 - 3 - 1). With no
  // description, code "05" still gives "05" and the joining blank.
  std::string out = clip(code) + " " + clip(description);
  return charCount(out) > 35 ? leftChars(out, 35) : out;
}

// Reads the row of `table` by `key` after the caller set the key's fields
// in `row`; a row that is not there leaves the buffer empty.
template <class Row>
void lookUp(Row& row, const data::TableDef& table, const char* key) {
  // Emptying the row also wipes the key the caller put in it, so the code to show has to come from
  // the employee, not from this row.
  if (!dict::fileOf(table).fetch(key)) row = {};
}

}  // namespace

RptGeneral::RptGeneral(Kind kind) : kind_(kind) {}
RptGeneral::~RptGeneral() = default;

// The layout and preview functions hold `this`, so the definition must not be used after the
// report object is gone.
reports::ReportDef RptGeneral::setup() const {
  reports::ReportDef s;
  s.procedureName = classified() ? kClassified : kUnclassified;
  if (classified())
    s.layout = [this] { return layouts::qaru042(card_); };
  else
    s.layout = [this] { return layouts::qaru043(card_); };
  s.view = reports::employeesView(classified());
  s.relations = dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR", "NOM",
                                     "DEP", "OFI", "RSI", "DCT", "TNM", "HSL"});
  s.geometry = layouts::kPersonnelGeometry;
  // Both sheets leave out the employees the user may not see: the sheet
  // without classification must not show whom the classified one hides.
  s.recordSteps = {reports::employeeVisibility()};
  if (classified())
    s.previewExport = [this] { return std::make_unique<reports::PreviewExport>(exportDef()); };
  s.stepper = true;
  s.stepperKey = [] { return Value(dict::emp().empleado.str()); };
  return s;
}

void RptGeneral::bind(expr::Binder& binder) {
  std::vector<std::string> own = bindModuleNames(
      binder, {"qcls", "GLO:QCL", "qcli", "qcll", "glo:f_d", "glo:f_h", "glo:tipo_inf", "glo:apenmb",
               "glo:tipo_infor", "glo:salto", "GLO:CAMRPMTO", "GLO:RPMTO", "GLO:DESCPMTO",
               "glo:Tip_pr", "glo:retirados", "glo:dias_ano", "loc:salario", "loc:nro", "loc:rel_lab",
               "loc:nomina", "loc:c_ctos", "loc:oficio", "loc:ciudad", "loc:tip_cont"});
  for (const std::string& name : own) {
    // Names are compared in lower case but bound in the spelling they came with; one that matches
    // no branch is left unbound here.
    const std::string n = lower(name);
    // Binds a getter that reads the card text at each evaluation, so the value follows the current
    // employee without binding again. The helper itself refers to the loop's `name`, so it must
    // not outlive this pass.
    auto text = [this, &binder, &name](std::string layouts::PersonnelCard::*member) {
      binder.bind(name, expr::Getter([this, member] { return Value(card_.*member); }));
    };
    if (n == "loc:salario")
      binder.bind(name, &card_.salario);
    else if (n == "loc:nro")
      binder.bind(name, &card_.nro);
    else if (!classified())
      continue;  // the sheet without classification binds only the salary and the count
    else if (n == "loc:rel_lab")
      text(&layouts::PersonnelCard::rel_lab);
    else if (n == "loc:nomina")
      text(&layouts::PersonnelCard::nomina);
    else if (n == "loc:c_ctos")
      text(&layouts::PersonnelCard::c_ctos);
    else if (n == "loc:oficio")
      text(&layouts::PersonnelCard::oficio);
    else if (n == "loc:ciudad")
      text(&layouts::PersonnelCard::ciudad);
    else if (n == "loc:tip_cont")
      text(&layouts::PersonnelCard::tip_cont);
  }
}

Level RptGeneral::prepare() {
  card_ = {};
  salary_.reset();
  groupBreak_.reset();
  // Without this, a second run of the same object would filter out each employee the first one had
  // printed.
  printedEmployees_.clear();
  // The dictionary buffers are shared by the whole program and may still hold another report's
  // rows.
  dict::emp() = {};
  dict::ofi() = {};
  dict::cco() = {};
  return Level::Benign;
}

void RptGeneral::openReport(report::ReportLayout& layout) {
  if (classified()) pageBreakAfterWhenSalto(layout, "RPT:GROUPFOOTER");
}

// Only the sheet without classification lets the rights take its Cancel away.
void RptGeneral::progressOpened(Window& progress) {
  if (!classified()) reports::applyProgressCancelRight(progress, kUnclassified);
}

// Fetches the six rows the employee's codes point to and builds the card texts from them. Expects
// the employee buffer to hold the current record. A code without a row is no error: the text then
// shows the code alone.
void RptGeneral::lookUps() {
  const dict::Emp& e = dict::emp();
  dict::Nom& nom = dict::nom();
  // Each buffer is emptied before its key is set, so nothing from the previous employee's row
  // stays in it.
  nom = {};
  nom.payrollTypeKey = e.tipo_nom.str();
  nom.payrollClassKey = e.clase_nom.str();
  lookUp(nom, dict::nomTable(), "NOMLLAVE");
  dict::Cco& cco = dict::cco();
  cco = {};
  cco.ccosto = e.ccosto.str();
  lookUp(cco, dict::ccoTable(), "CCOLLAVE");
  dict::Ofi& ofi = dict::ofi();
  ofi = {};
  ofi.jobTitleCode = e.oficio.str();
  lookUp(ofi, dict::ofiTable(), "OFILLAVE");
  dict::Rel& rel = dict::rel();
  rel = {};
  rel.labourRelationCode = e.rel_laboral.str();
  lookUp(rel, dict::relTable(), "RELLLAVE");
  dict::Ctb& ctb = dict::ctb();
  ctb = {};
  ctb.contractTypeCode = e.tp_contr.str();
  lookUp(ctb, dict::ctbTable(), "CTBLLAVE");
  dict::Ciu& ciu = dict::ciu();
  ciu = {};
  ciu.cityCode = e.ciudad.str();
  lookUp(ciu, dict::ciuTable(), "CIULLAVE");
  card_.tip_cont = described(e.tp_contr.str(), ctb.descripcion.str());
  card_.ciudad = described(e.ciudad.str(), ciu.nombre.str());
  card_.oficio = described(e.oficio.str(), ofi.descripcion.str());
  card_.c_ctos = described(e.ccosto.str(), cco.descripcion.str());
  // Type and class run together as one code: type "Q" and class "01" show as "Q01" before the
  // description.
  card_.nomina = described(clip(e.tipo_nom.str()) + clip(e.clase_nom.str()), nom.descripcion.str());
  card_.rel_lab = described(e.rel_laboral.str(), rel.descripcion.str());
}

// The order matters: the retired rule comes before the employee is noted as printed, and the name
// line, texts and salary are set before print() so that the band shows this employee and not the
// one before.
report::TakeResult RptGeneral::takeRecord() {
  // Reset before either filter can return, so that fileLine() gives no line for a filtered record
  // instead of repeating an earlier card.
  printed_ = false;
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  // A salary-date criterion gives an employee one row per salary change in
  // the range; the card shows the current salary, so the employee gets one
  // card, from the first of those rows.
  if (!printedEmployees_.insert(clip(dict::emp().empleado.str())).second)
    return report::TakeResult::Filtered;
  // A constant one for each card, not a running number.
  card_.nro = 1;
  reports::employeeNameLine();
  lookUps();
  card_.salario = salary_();
  if (classified()) groupBreak_.apply();
  print(layouts::kPersonnelDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptGeneral::fileLine() const {
  // The line relies on what takeRecord() left in `card_` and in the global name line, so it is
  // built only for a record that was printed.
  if (!printed_) return std::nullopt;
  const dict::Emp& e = dict::emp();
  report::FileLine l;
  // The order of these calls is the order of the fields in the file. It is independent of
  // exportDef(): est_civil is only here and f_ult_salar only there, so a change to one list does
  // not carry over to the other.
  l.text(e.empleado.str())
      .text(glo().apenmb.str())
      .date(e.f_antiguedad)
      .text(card_.oficio)
      .text(e.grupo_rh.str())
      .amount(card_.salario)
      .text(card_.tip_cont)
      .date(e.f_nace)
      .text(card_.c_ctos)
      .text(e.est_civil.str())
      .text(e.telefono.str())
      .text(e.direccion.str())
      .text(card_.nomina)
      .number(e.nro_hijos)
      .text(e.docto_ident.str())
      .text(card_.ciudad)
      .date(e.f_ingreso)
      .text(card_.rel_lab)
      .text(e.sexo.str())
      .number(card_.nro);
  return l;
}

// The 24 columns of "Exportacion", from the values the card shows.
reports::PreviewExportDef RptGeneral::exportDef() const {
  // The column functions keep this pointer and read through it later. It stays valid while the
  // report object lives, since prepare() assigns a new value to `card_` in place.
  const layouts::PersonnelCard* c = &card_;
  // Captures which field to read, not its value, so each call takes it from the employee then in
  // the buffer. The date goes out as a plain day number, and the column's picture gives it its
  // form.
  auto date = [](std::int32_t dict::Emp::*member) {
    return [member] { return Value(static_cast<double>(dict::emp().*member)); };
  };
  auto text = [c](std::string layouts::PersonnelCard::*member) {
    return [c, member] { return Value(c->*member); };
  };
  // Column names are not unique: F_INGRESO stands in tenth and in twenty-second place, so a column
  // cannot be found by name alone.
  return {.procedureName = kClassified,
          .title = "Reporte Informe General",
          .columns = {{"CAMRPMTO", "@S20", [] { return Value(dict::glo().camrpmto.str()); }},
                      {"RPMTO", "@S20", [] { return Value(dict::glo().rpmto.str()); }},
                      {"DESCPMTO", "@S20", [] { return Value(dict::glo().descpmto.str()); }},
                      {"EMPLEADO", "@s20", [] { return Value(dict::emp().empleado.str()); }},
                      {"apenmb", "@S20", [] { return Value(glo().apenmb.str()); }},
                      {"F_ANTIGUEDAD", "@d6.", date(&dict::Emp::f_antiguedad)},
                      {"oficio", "@s35", text(&layouts::PersonnelCard::oficio)},
                      {"GRUPO_RH", "@s3", [] { return Value(dict::emp().grupo_rh.str()); }},
                      {"nro", "@n-3", [c] { return Value(c->nro); }},
                      {"F_INGRESO", "@d6.", date(&dict::Emp::f_ingreso)},
                      {"salario", "@n12.2", [c] { return Value(c->salario); }},
                      {"tip_cont", "@s35", text(&layouts::PersonnelCard::tip_cont)},
                      {"F_NACE", "@d6.", date(&dict::Emp::f_nace)},
                      {"c_ctos", "@s35", text(&layouts::PersonnelCard::c_ctos)},
                      {"TELEFONO", "@s12", [] { return Value(dict::emp().telefono.str()); }},
                      {"DIRECCION", "@s12", [] { return Value(dict::emp().direccion.str()); }},
                      {"F_ULT_SALAR", "@d6.", date(&dict::Emp::f_ult_salar)},
                      {"nomina", "@s35", text(&layouts::PersonnelCard::nomina)},
                      {"NRO_HIJOS", "@n2",
                       [] { return Value(static_cast<int>(dict::emp().nro_hijos)); }},
                      {"DOCTO_IDENT", "@s20", [] { return Value(dict::emp().docto_ident.str()); }},
                      {"ciudad", "@s35", text(&layouts::PersonnelCard::ciudad)},
                      {"F_INGRESO", "@d6.", date(&dict::Emp::f_ingreso)},
                      {"rel_lab", "@s35", text(&layouts::PersonnelCard::rel_lab)},
                      {"SEXO", "@s1", [] { return Value(dict::emp().sexo.str()); }}},
          .bands = {layouts::kPersonnelDetail}};
}

void zeboRptGeneral() {
  // A fresh object for each call, so no card or set of printed employees carries over from an
  // earlier run.
  RptGeneral r(RptGeneral::Kind::Classified);
  r.run();
}

void zeboRptGeneralNd() {
  RptGeneral r(RptGeneral::Kind::Unclassified);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTGENERAL", zeboRptGeneral);
QARU_EXPORT_PROCEDURE("ZEBO:RPTGENERALND", zeboRptGeneralNd);

}  // namespace qaru::personnel
