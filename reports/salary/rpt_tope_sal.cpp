/*
 * Lists the employees whose monthly salary the caps admit, grouped by the chosen classification.
 * The view supplies the records; prepare() clears the shared buffers and extends the global order
 * with surname and name, and takeRecord() then filters, numbers and prints each record. The text
 * file and the export take their values from line_ and from the employee and salary-history
 * buffers, so they must be read while the printed record is still current.
 */
#include "reports/salary/rpt_tope_sal.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/employee_view.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::salary {

namespace {

constexpr const char* kProcedure = "zebo:RptTopeSal";
constexpr const char* kSurnameOrder = "Emp:apellido,emp:nombre";

}  // namespace

// "Emp:Area" becomes "Emp:Area,Emp:apellido,emp:nombre", which sorts the employees of one area by
// name. A blank order gives the two name fields without a leading comma.
std::string surnameOrderAfter(const std::string& order) {
  const std::string base = clip(order);
  return base.empty() ? std::string(kSurnameOrder) : base + "," + kSurnameOrder;
}

RptTopeSal::RptTopeSal() = default;
RptTopeSal::~RptTopeSal() = default;

reports::ReportDef RptTopeSal::setup() const {
  reports::ReportDef s;
  s.procedureName = kProcedure;
  s.layout = [this] { return layouts::qaru073(line_); };
  s.view = reports::employeesView(true);
  s.relations = dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR", "TNM",
                                     "NOM", "DEP", "OFI", "RSI", "DCT"});
  s.geometry = layouts::kSalaryCapsGeometry;
  s.recordSteps = {reports::employeeVisibility()};
  s.previewExport = [this] { return std::make_unique<reports::PreviewExport>(exportDef()); };
  return s;
}

void RptTopeSal::bind(expr::Binder& binder) {
  // The numbers are bound by address, so an expression reads line_ as it is when evaluated; the
  // caption goes through a getter for the same effect.
  for (const std::string& name : bindModuleNames(
           binder, {"qcls", "qcls:Sexo", "glo:apenmb", "glo:tipo_infor", "glo:salto", "GLO:QCL",
                    "qcli", "qcli:est_civil", "GLO:STRING99", "GLO:CAMRPMTO", "GLO:RPMTO",
                    "GLO:DESCPMTO", "glo:Tope_minimo", "glo:tope_maximo", "glo:tope",
                    "glo:retirados", "loc:salario", "loc:String100", "loc:nro", "loc:csc"})) {
    const std::string n = lower(name);
    if (n == "loc:salario")
      binder.bind(name, &line_.salario);
    else if (n == "loc:string100")
      binder.bind(name, expr::Getter([this] { return Value(line_.string100); }));
    else if (n == "loc:nro")
      binder.bind(name, &line_.nro);
    else if (n == "loc:csc")
      binder.bind(name, &line_.csc);
  }
}

Level RptTopeSal::prepare() {
  line_ = {};
  capped_.reset();
  groupBreak_.reset();
  // These buffers are shared between procedures. Emptying them keeps the last record of an earlier
  // report from showing before the first one is read here.
  dict::emp() = {};
  dict::tnm() = {};
  dict::ofi() = {};
  dict::cco() = {};
  // Set after line_ has been cleared, and cut to the width of the caption in this layout.
  line_.string99 = reports::salaryCapCaption(layouts::kSalaryCapsCaptionWidth);
  // A fixed text here; the list without classification puts its sort direction in the same field.
  line_.string100 = "DEFINIDA";
  // Written back to the global order, so the classification chosen in the window stays first and
  // the names only break ties.
  dict::glo().orden = surnameOrderAfter(dict::glo().orden.str());
  return Level::Benign;
}

void RptTopeSal::openReport(report::ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, "RPT:GROUPFOOTER");
}

report::TakeResult RptTopeSal::takeRecord() {
  // Cleared first, so that a filtered record yields no file line even when the record before it
  // was printed.
  printed_ = false;
  // Receives the salary function itself rather than a computed value. An empty result drops the
  // record before it is numbered.
  const std::optional<double> salary = capped_.employee(reports::monthlySalaryOfCurrentRow);
  if (!salary) return report::TakeResult::Filtered;
  line_.nro = 1;
  line_.salario = *salary;
  // Counts admitted records only, so the numbers have no gaps: if the second of three is left out,
  // the others print as 1 and 2. An employee listed with several raises takes a number for each
  // row.
  ++line_.csc;
  // Comes before print(), so the group is already that of this record when its line goes out.
  groupBreak_.apply();
  print(layouts::kSalaryCapsDetail);
  printed_ = true;
  return report::TakeResult::Ok;
}

std::optional<report::FileLine> RptTopeSal::fileLine() const {
  if (!printed_) return std::nullopt;
  const dict::Emp& e = dict::emp();
  report::FileLine l;
  l.number(line_.csc)
      .text(e.docto_ident.str())
      .text(glo().apenmb.str())
      .date(e.f_antiguedad)
      .date(e.f_nace)
      .date(dict::hsl().f_aumento)
      .number(dict::hsl().salario)
      .amount(line_.salario);
  return l;
}

// The fourteen columns of "Exportacion", the name three times as the
// spreadsheet users know it.
reports::PreviewExportDef RptTopeSal::exportDef() const {
  // The getters keep pointers to line_ and to the global settings and read the shared buffers when
  // called, so this report must outlive the definition.
  const layouts::SalaryCapsLine* l = &line_;
  const dict::Globals* g = &dict::glo();
  auto name = [] { return Value(glo().apenmb.str()); };
  return {.procedureName = kProcedure,
          .title = "Report the EMP",
          .columns = {{"CAMRPMTO", "@S20", [g] { return Value(g->camrpmto.str()); }},
                      {"RPMTO", "@S20", [g] { return Value(g->rpmto.str()); }},
                      {"DESCPMTO", "@S20", [g] { return Value(g->descpmto.str()); }},
                      {"csc", "@n-7", [l] { return Value(l->csc); }},
                      {"DOCTO_IDENT", "@s20", [] { return Value(dict::emp().docto_ident.str()); }},
                      {"apenmb", "@S20", name},
                      {"apenmb", "@S20", name},
                      {"apenmb", "@S20", name},
                      {"F_ANTIGUEDAD", "@d6.", [] { return Value(dict::emp().f_antiguedad); }},
                      {"F_NACE", "@d6.", [] { return Value(dict::emp().f_nace); }},
                      {"FECHA AUMENTO", "@d6.", [] { return Value(dict::hsl().f_aumento); }},
                      {"SALARIO POR PERIODO", "@n11", [] { return Value(dict::hsl().salario); }},
                      {"salario", "@n12.2", [l] { return Value(l->salario); }},
                      {"nro", "@n3", [l] { return Value(l->nro); }}},
          .bands = {layouts::kSalaryCapsDetail}};
}

void RptTopeSal::afterRecords() {
  capped_.tellLeftOut(kProcedure);
}

void zeboRptTopeSal() {
  // The numbering and the left-out count live in this object, so they start afresh with each run.
  RptTopeSal r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTTOPESAL", zeboRptTopeSal);

}  // namespace qaru::salary
