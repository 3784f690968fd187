/*
 * Lists the employees whose monthly salary the caps admit, sorted by that salary, in two passes.
 * The first reads the employees with the report's own statement, and takeRecord() only stores the
 * admitted ones in the shared queue qsal. The second, started by afterOwnRows(), sorts the queue,
 * reads each employee again by code and prints. Printing has to wait for the first pass to end,
 * because the order is not known until the last salary is in.
 */
#include "reports/salary/rpt_tope_sal_nd.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "frame/module_queues.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "layouts/qaru074.hpp"
#include "platform/dictionary/employee_tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"
#include "reports/salary/rpt_tope_sal.hpp"

namespace qaru::salary {

namespace {

constexpr const char* kProcedure = "Zebo:RptTopeSalND";

}  // namespace

// Anything but "Ascendente", a blank included, counts as descending. printListed() makes the same
// comparison, and the two must agree or the header would name the wrong order.
std::string sortCaption(const std::string& direction) {
  return clip(direction) == "Ascendente" ? "SALARIO ASCENDENTE" : "SALARIO DESCENDENTE";
}

RptTopeSalNd::RptTopeSalNd() = default;
RptTopeSalNd::~RptTopeSalNd() = default;

reports::ReportDef RptTopeSalNd::setup() const {
  reports::ReportDef s;
  s.procedureName = kProcedure;
  s.layout = [this] { return layouts::qaru074(line_); };
  s.relations = dict::definedTables({"ARE", "CCO", "CIU", "CTB", "HOR", "REL", "TMT", "TUR", "VSV",
                                     "NOM", "DEP", "OFI", "RSI", "DCT", "TNM", "HSL", "EMP"});
  s.own.table = &dict::empTable();
  s.own.buffer = &dict::emp();
  s.geometry = layouts::kSalaryCapsGeometry;
  s.recordSteps = {reports::employeeVisibility()};
  return s;
}

void RptTopeSalNd::bind(expr::Binder& binder) {
  for (const std::string& name : bindModuleNames(
           binder, {"qcls", "GLO:QCL", "qcli", "qcll", "glo:f_d", "glo:f_h", "glo:tipo_inf",
                    "glo:apenmb", "glo:tipo_infor", "glo:salto", "GLO:CAMRPMTO", "GLO:RPMTO",
                    "GLO:DESCPMTO", "glo:Tip_pr", "glo:retirados", "glo:dias_ano", "loc:salario",
                    "loc:csc", "loc:nro", "glo:clasifica", "qsal", "glo:Tope_minimo",
                    "glo:tope_maximo", "glo:tope", "loc:string99"})) {
    const std::string n = lower(name);
    if (n == "loc:salario")
      binder.bind(name, &line_.salario);
    else if (n == "loc:csc")
      binder.bind(name, &listed_);
    else if (n == "loc:nro")
      binder.bind(name, &line_.nro);
    else if (n == "loc:string99")
      binder.bind(name, expr::Getter([this] { return Value(line_.string99); }));
  }
}

Level RptTopeSalNd::prepare() {
  line_ = {};
  listed_ = 0;
  salary_.reset();
  capped_.reset();
  // The queue belongs to the module and outlives this report, so rows left by an earlier run would
  // otherwise be printed again.
  moduleQueues().qsal.free();
  dict::emp() = {};
  dict::tnm() = {};
  line_.string99 = reports::salaryCapCaption(layouts::kSalaryCapsCaptionWidth);
  line_.string100 = sortCaption(glo().clasif_inf.str());
  // The order the statement reads in, as later runs find it in GLO:ORDEN.
  dict::glo().orden = surnameOrderAfter(dict::glo().orden.str());
  return Level::Benign;
}

// Every employee in surname and name order: the window hands this list no
// classification, so the statement has no condition to take from anywhere.
reports::SqlStatement RptTopeSalNd::ownStatement() {
  // The order is fixed here and does not come from the global setting. It decides only how the
  // queue is filled; the printed order comes from the sort in printListed().
  return reports::selectStatement(dict::empTable(), {}, "", {"EMP.APELLIDO", "EMP.NOMBRE"},
                                  dict::database().dialect());
}

report::TakeResult RptTopeSalNd::takeRecord() {
  // An empty result leaves the employee out of the queue and of the count.
  const std::optional<double> salary = capped_.employee([this] { return salary_(); });
  if (!salary) return report::TakeResult::Filtered;
  line_.nro = 1;
  ++listed_;
  Queue<QsalRecord>& q = moduleQueues().qsal;
  QsalRecord& r = q.buffer();
  // The queue has a single buffer that is used again for each row, so it is cleared to keep the
  // previous employee's values out.
  r = {};
  r.empleado = dict::emp().empleado.str();
  r.nombre = glo().apenmb.str();
  // ciclo takes the amount of the salary-history row and sal_m the monthly salary. Both are kept
  // with the raise date and the name because the second pass reads only the employee again, not
  // the history or the name line.
  r.ciclo = dict::hsl().salario;
  r.sal_m = *salary;
  r.aumento = dict::hsl().f_aumento;
  q.add();
  return report::TakeResult::Ok;
}

void RptTopeSalNd::afterOwnRows() {
  if (listed_ == 0) return;
  printListed();
}

// The listing step: the list in salary order, each employee read again by
// the code the list kept, numbered in that order.
void RptTopeSalNd::printListed() {
  Queue<QsalRecord>& q = moduleQueues().qsal;
  // One order serves both directions. With salaries 900, 2500 and 1000, ascending prints 900,
  // 1000, 2500 and descending 2500, 1000, 900, numbered 1 to 3 either way.
  const auto bySalary = Queue<QsalRecord>::Order().ascending<&QsalRecord::sal_m>();
  if (clip(glo().clasif_inf.str()) == "Ascendente")
    q.sort(bySalary);
  else
    q.sortDescending(bySalary);
  data::FileManager& employees = dict::fileOf(dict::empTable());
  // Queue positions run from 1 to records() inclusive. get() loads the row into the buffer that r
  // refers to.
  for (std::size_t i = 1; i <= q.records(); ++i) {
    q.get(i);
    const QsalRecord& r = q.buffer();
    dict::Emp& e = dict::emp();
    // The buffer is emptied before the code goes in, so the key lookup starts from nothing but
    // that code. If the employee is not found the line still prints, with the list's salary but
    // without employee data.
    e = {};
    e.empleado = r.empleado.clipped();
    if (!employees.fetch("EMPLLAVE")) e = {};
    line_.csc = static_cast<std::int32_t>(i);
    line_.nro = 1;
    line_.salario = r.sal_m;
    print(layouts::kSalaryCapsDetail);
    // The file keeps its plain integers: the amounts lose their cents there only.
    report::FileLine l;
    // The casts cut the cents instead of rounding them: 2500.75 goes to the file as 2500, while
    // the printed line keeps the full amount.
    l.plain(line_.csc)
        .text(dict::emp().docto_ident.str())
        .text(r.nombre.str())
        .date(dict::emp().f_antiguedad)
        .date(dict::emp().f_nace)
        .date(r.aumento)
        .plain(static_cast<long long>(r.ciclo))
        .plain(static_cast<long long>(r.sal_m));
    // The file line is added here because the lines are printed after the reading has ended,
    // outside takeRecord().
    addFileLine(l);
  }
}

void RptTopeSalNd::afterRecords() {
  capped_.tellLeftOut(kProcedure);
}

void zeboRptTopeSalNd() {
  RptTopeSalNd r;
  r.run();
}

QARU_EXPORT_PROCEDURE("ZEBO:RPTTOPESALND", zeboRptTopeSalNd);

}  // namespace qaru::salary
