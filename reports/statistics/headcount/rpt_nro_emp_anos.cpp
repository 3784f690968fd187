/*
 * Counts employees by whole years of service or of age. prepare accepts only those two fields and
 * fixes the days per year and the reference date for the run. For each accepted employee
 * takeRecord has yearsOfMeasure turn the matching date into years in line_, then prints the dated
 * or the undated detail. The layouts, the bound names, the preview export and the file line read
 * that same line_, so the measure must be worked out before anything is printed.
 */
#include "reports/statistics/headcount/rpt_nro_emp_anos.hpp"

#include <cmath>

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"
#include "reports/statistics/headcount/headcount_source.hpp"

namespace qaru::statistics {

namespace {
constexpr const char* kProcedure = "Zebo:RptNroEmpAnos";
constexpr const char* kClassifiedProcedure = "Zebo:RptNroEmpAnosND";

// Dates are day numbers, so their difference is in days, and the fraction is dropped: with 365
// days per year, 1094 days give 2 years and 1095 give 3. daysPerYear must not be 0.
std::int32_t wholeYears(Date from, Date to, double daysPerYear) {
  return static_cast<std::int32_t>(std::trunc(static_cast<double>(to - from) / daysPerYear));
}
}  // namespace

// Fills the headings and years of the line from the current EMP row. Returns false for any other
// field and leaves the line untouched.
bool yearsOfMeasure(const std::string& field, double daysPerYear, Date today,
                    layouts::HeadcountYearsLine& line) {
  const dict::Emp& e = dict::emp();
  const std::string f = clip(field);
  Date from = 0;
  if (f == "Años de Servicio") {
    from = e.f_antiguedad;
    line.d_anos = "T. Servicio";
    line.string = "AÑOS DE SERVICIO";
    // Service follows the days per year the user chose: 3600 days are 10 years at 360 but 9 at
    // 365. A missing date gives 0 and not the years since day zero.
    line.t_anos = from == 0 ? 0 : wholeYears(from, today, daysPerYear);
  } else if (f == "Edad") {
    from = e.f_nace;
    line.d_anos = "Edad";
    line.string = "EDAD";
    // Age is divided by 365 whatever the user chose for service.
    line.t_anos = from == 0 ? 0 : wholeYears(from, today, 365);
  } else {
    return false;
  }
  // Tells a missing date from a true 0: someone hired last month also has 0 years but is not
  // undated.
  line.undated = from == 0;
  // The same number under both names, as the layouts and the export read one or the other.
  line.edad = line.t_anos;
  return true;
}

RptNroEmpAnos::RptNroEmpAnos(bool classified) : classified_(classified) {}
RptNroEmpAnos::~RptNroEmpAnos() = default;

// The getters hold references to the module globals and to line_, so they give the values current
// when a column is read, and the export must not outlive the report.
reports::PreviewExportDef RptNroEmpAnos::exportDef() const {
  const ModuleGlobals& m = glo();
  const layouts::HeadcountYearsLine& l = line_;
  return {.procedureName = kProcedure,
          .title = "Reporte Nro. de Empleados por Año",
          .columns = {{"apenmb", "@S20", [&m] { return Value(m.apenmb.str()); }},
                      {"F_NACE", "@d6.", [] { return Value(dict::emp().f_nace); }},
                      {"edad", "@n-5", [&l] { return Value(l.edad); }},
                      {"nro", "@n-3", [&l] { return Value(l.nro); }}},
          .bands = {}};
}

reports::ReportDef RptNroEmpAnos::setup() const {
  reports::ReportDef s = headcountDef(classified_ ? kClassifiedProcedure : kProcedure, classified_);
  if (classified_)
    s.layout = [this] { return layouts::qaru077(line_); };
  else
    s.layout = [this] { return layouts::qaru079(line_); };
  s.relations = dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR"});
  s.geometry = layouts::kYearsGeometry;
  // Only the form without classification offers the preview export, which is why exportDef can
  // name kProcedure outright.
  if (!classified_)
    s.previewExport = [this] { return std::make_unique<reports::PreviewExport>(exportDef()); };
  return s;
}

void RptNroEmpAnos::bind(expr::Binder& binder) {
  const std::vector<std::string> locals =
      classified_
          ? bindModuleNames(binder, {"qcls", "GLO:QCL", "qcli", "qcll", "glo:f_d", "glo:f_h",
                                     "glo:tipo_inf", "glo:apenmb", "glo:tipo_infor", "glo:salto",
                                     "GLO:CAMRPMTO", "GLO:RPMTO", "GLO:DESCPMTO", "glo:retirados",
                                     "loc:filter", "loc:nro", "glo:campo", "qcla", "GLO:STRING99",
                                     "loc:string", "loc:edad", "loc:d_anos", "loc:t_anos"})
          : bindModuleNames(
                binder, {"Glo:anos1", "glo:anos_desc", "qcls", "glo:f_d", "glo:f_h", "glo:apenmb",
                         "glo:tipo_inf", "glo:salto", "GLO:QCL", "qcli", "glo:inicio",
                         "glo:incremento", "glo:pos", "GLO:STRING99", "GLO:CAMRPMTO", "GLO:RPMTO",
                         "GLO:DESCPMTO", "glo:Tope_minimo", "glo:tope_maximo", "glo:dias_ano",
                         "qcll", "glo:tope", "glo:retirados", "GLO:CLASE_ANTG", "loc:filter",
                         "loc:nro", "loc:t_anos", "loc:d_anos", "loc:string", "glo:campo", "qcla"});
  // t_anos, edad and nro are bound by address into line_; prepare clears that object in place, so
  // the addresses stay valid through the run.
  bindLocals(binder, locals,
             {{"loc:nro", numberAt(&line_.nro)},
              {"loc:t_anos", numberAt(&line_.t_anos)},
              {"loc:edad", numberAt(&line_.edad)},
              {"loc:d_anos", [this] { return Value(line_.d_anos); }},
              {"loc:string", [this] { return Value(line_.string); }}},
             Unassigned::LocalsEmpty);
}

Level RptNroEmpAnos::prepare() {
  line_ = {};
  groupBreak_.reset();
  dict::emp() = {};
  dict::tnm() = {};
  // Kept without trailing blanks, because the comparisons here and in yearsOfMeasure are exact.
  field_ = glo().campo.clipped();
  // Any other field would print every employee with the years of none.
  if (field_ != "Años de Servicio" && field_ != "Edad") {
    message("No se puede listar por el campo " + field_, "", MessageIcon::Hand,
            buttons::kOk);
    return Level::Fatal;
  }
  // Days per year of 0 would divide by zero; the window offers 365 and 360.
  daysPerYear_ = glo().dias_ano > 0 ? glo().dias_ano : 365.0;
  // Read once, so that all employees of a run are measured against the same date.
  today_ = dict::glo().fecha;
  return Level::Benign;
}

void RptNroEmpAnos::openReport(report::ReportLayout& layout) {
  if (classified_) pageBreakAfterWhenSalto(layout, layouts::kYearsGroupFooter);
}

report::TakeResult RptNroEmpAnos::takeRecord() {
  // Stays false for an employee the retirement rule leaves out, and fileLine then gives no line.
  counted_ = false;
  if (!reports::retiredEmployeeRule()) return report::TakeResult::Filtered;
  line_.nro = 1;
  reports::employeeNameLine();
  // The result can be ignored: prepare has already refused the fields for which it is false.
  yearsOfMeasure(field_, daysPerYear_, today_, line_);
  if (classified_) groupBreak_.apply();
  // An employee without the date still prints and counts, but on the detail made for undated ones,
  // so that his 0 is not taken for a measured value.
  print(line_.undated ? layouts::kYearsUndatedDetail : layouts::kYearsDetail);
  counted_ = true;
  return report::TakeResult::Ok;
}

// Writes the birth date for both measures, while the years beside it are those of the chosen
// field: service years when the report lists "Años de Servicio".
std::optional<report::FileLine> RptNroEmpAnos::fileLine() const {
  if (!counted_) return std::nullopt;
  report::FileLine l;
  l.text(glo().apenmb.str()).date(dict::emp().f_nace).number(line_.edad).number(line_.nro);
  return l;
}

void zeboRptNroEmpAnos() {
  RptNroEmpAnos r;
  r.run();
}

// The ND form is the classified one, as in ZEBO:RPTNROEMPND.
void zeboRptNroEmpAnosNd() {
  RptNroEmpAnos r(true);
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTNROEMPANOS", zeboRptNroEmpAnos);
QARU_EXPORT_PROCEDURE("ZEBO:RPTNROEMPANOSND", zeboRptNroEmpAnosNd);

}  // namespace qaru::statistics
