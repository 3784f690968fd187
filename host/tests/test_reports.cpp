// Two reports of the test host only, each standing on one seam of the report
// frame that the module's own reports will use:
//  - TEST:RPTPROPIA reads with a statement of its own over the logo row: its
//    employees by code, retired ones refused by a record step, and a total
//    printed once the statement's rows are over;
//  - TEST:RPTAUMENTO reads the employee view with the frame's preview export
//    (the eight columns of the increases report, its title and procedure
//    name, "Zebo:RptAumento") and its record visibility step: the employees
//    with their job, salary per cycle and per month and the date of their
//    salary row, grouped as GLO:QCL says.
#include <memory>

#include "frame/globals.hpp"
#include "framework/report/layout.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/tables.hpp"
#include "criteria/grouping_break.hpp"
#include "platform/dictionary/table_files.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/common/preview_export.hpp"
#include "reports/common/record_visibility_check.hpp"
#include "reports/common/selection_rules.hpp"

namespace qaru::host {
namespace {

using namespace report;

// Builds the layout of the first report. The total is kept as an address and read when the band's
// lambda runs, not while the layout is built, so the count must outlive the layout. A null total
// leaves the "total" band out, and print("total") would then have no band of that name here.
ReportLayout employeeList(const char* title, const long* total) {
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  l.area = {500, 1000, 7500, 9000};
  Band header;
  header.name = "header";
  header.at.y = 300;
  header.controls.push_back(textAt(0, 0, title));
  header.controls.push_back(pageNumberAt(6000, 0));
  l.pageHeader = header;
  Band detail;
  detail.name = "detail";
  detail.at.height = 200;
  detail.controls.push_back(variableAt(0, 0, [] { return Value(dict::emp().empleado.str()); }, "s10"));
  detail.controls.push_back(variableAt(1500, 0, [] { return Value(dict::emp().apellido.str()); }, "s30"));
  l.details.push_back(detail);
  if (total) {
    Band footer;
    footer.name = "total";
    footer.at.height = 200;
    footer.controls.push_back(textAt(0, 0, "Total empleados:"));
    footer.controls.push_back(
        variableAt(1500, 0, [total] { return Value(static_cast<double>(*total)); }, "n5"));
    l.details.push_back(footer);
  }
  return l;
}

FileLine employeeLine() {
  return FileLine().text(dict::emp().empleado.str()).text(dict::emp().apellido.str());
}

// Takes its rows from its own SELECT instead of a view. Each row that passes the record step goes
// through takeRecord, which counts and prints it, and afterOwnRows closes the list with the count.
class OwnSourceReport : public reports::ModuleReport {
 protected:
  reports::ReportDef setup() const override {
    reports::ReportDef s;
    s.procedureName = "Test:RptPropia";
    s.layout = [this] { return employeeList("EMPLEADOS ACTIVOS", &listed_); };
    s.own.table = &dict::empTable();
    s.own.buffer = &dict::emp();
    s.relations = {"EMP", "VSV"};
    // A retired employee leaves no trace in the run.
    s.recordSteps = {[] { return dict::emp().estado.empty(); }};
    return s;
  }
  // The single "?" takes the single value of the list, the text "0"; marks and values have to stay
  // equal in number and order. ORDER BY is what puts the list in code order, as no sort key is set
  // in setup.
  reports::SqlStatement ownStatement() override {
    return {"SELECT * FROM EMP WHERE EMP.EMPLEADO >= ? ORDER BY EMP.EMPLEADO", {std::string("0")}, {}};
  }
  // Counting sits beside printing so that the total equals the detail bands printed. With three
  // rows, one of them with estado filled, the record step refuses that one and listed_ ends at 2.
  TakeResult takeRecord() override {
    ++listed_;
    print("detail");
    return TakeResult::Ok;
  }
  // The total band stands among the details and prints only when named, so it waits until here,
  // when listed_ has its final value.
  void afterOwnRows() override { print("total"); }
  std::optional<FileLine> fileLine() const override { return employeeLine(); }

 private:
  // Nothing sets this back to zero; testRptPropia builds a new report for each call, so each count
  // starts afresh.
  long listed_ = 0;
};

// Values worked out for the current employee. takeRecord writes them; the layout's and the
// export's lambdas read them through a pointer.
struct Locals {
  double salario = 0;  // LOC:SALARIO
  std::int32_t nro = 0;  // LOC:NRO
};

// The lambdas capture the pointer, not the values, so each band shows what takeRecord last stored,
// and the Locals must live as long as the layout.
ReportLayout testLayout(const Locals* l) {
  ReportLayout r;
  r.paper = userPaper(8500, 11000);
  r.area = {250, 900, 8000, 9500};
  Band header;
  header.name = "header";
  header.at.y = 250;
  header.controls.push_back(textAt(0, 0, "REPORTE AUMENTO DE LOS EMPLEADOS (PRUEBA)"));
  header.controls.push_back(pageNumberAt(7000, 0));
  header.controls.push_back(textAt(0, 300, "EMPLEADO"));
  header.controls.push_back(textAt(2600, 300, "DESCRIPCION DEL OFICIO"));
  header.controls.push_back(textAt(5600, 300, "SALARIO"));
  header.controls.push_back(textAt(6900, 300, "FECHA"));
  r.pageHeader = header;

  Break group;
  group.name = "grupo";
  group.key = [] { return Value(dict::glo().rpmto.str()); };
  Band gh;
  gh.name = "groupHeader";
  gh.at.height = 200;
  gh.controls.push_back(variableAt(0, 0, [] { return Value(dict::glo().camrpmto.str()); }, "s20"));
  gh.controls.push_back(variableAt(1500, 0, [] { return Value(dict::glo().rpmto.str()); }, "s20"));
  group.header = gh;
  Band gf;
  gf.name = "groupFooter";
  gf.at.height = 200;
  gf.controls.push_back(textAt(0, 0, "Empleados:"));
  // nro is 1 for each printed employee, so its sum is a head count: salaries of 100, 200 and 300
  // give 3 here and 600 in the next control.
  gf.controls.push_back(sumAt(1500, 0, [l] { return Value(l->nro); }, "n-5"));
  gf.controls.push_back(sumAt(5200, 0, [l] { return Value(l->salario); }, "n14.2"));
  group.footer = gf;
  r.breaks.push_back(group);

  Band detail;
  detail.name = "detail";
  detail.at.height = 180;
  detail.controls.push_back(variableAt(0, 0, [] { return Value(glo().apenmb.str()); }, "s35"));
  detail.controls.push_back(
      variableAt(2600, 0, [] { return Value(dict::ofi().descripcion.str()); }, "s40"));
  detail.controls.push_back(variableAt(5000, 0, [l] { return Value(l->salario); }, "n14.2"));
  detail.controls.push_back(
      variableAt(6900, 0, [] { return Value(dict::hsl().f_aumento); }, "d6."));
  r.details.push_back(detail);

  Band footer;
  footer.name = "footer";
  footer.at.y = 10500;
  footer.controls.push_back(textAt(0, 0, "Total empleados:"));
  // Tied to the report rather than to a group or page, so the totals run on across groups.
  footer.controls.push_back(sumAt(1500, 0, [l] { return Value(l->nro); }, "n-5").resetOn(TotalReset::Report));
  footer.controls.push_back(
      sumAt(5200, 0, [l] { return Value(l->salario); }, "n14.2").resetOn(TotalReset::Report));
  r.pageFooter = footer;
  return r;
}

class TestRptAumento : public reports::ModuleReport {
 protected:
  reports::ReportDef setup() const override {
    reports::ReportDef s;
    s.procedureName = "Zebo:RptAumento";
    s.layout = [this] { return testLayout(&locals_); };
    s.view.primary = &dict::empTable();
    s.view.primaryBuffer = &dict::emp();
    s.view.sortKey = "EMP:EMPLLAVE";
    s.rightsCheck = true;
    s.relations = {"HSL", "OFI", "TNM"};
    s.recordSteps = {reports::employeeVisibility()};
    s.previewExport = [this] { return std::make_unique<reports::PreviewExport>(exportDef()); };
    return s;
  }
  // Clears what the salary and group helpers hold before a run's records are taken. locals_ needs
  // no clearing, since takeRecord fills both fields before it prints.
  Level prepare() override {
    salary_.reset();
    groupBreak_.reset();
    return Level::Benign;
  }
  // Everything the bands read has to be in place before print: name, salary, job and group.
  // printed_ drops to false first, so that the early return for a retired employee cannot leave
  // the previous record's true for fileLine. That return is still Ok, as a skipped employee is no
  // error.
  TakeResult takeRecord() override {
    printed_ = false;
    if (!reports::retiredEmployeeRule()) return TakeResult::Ok;
    printed_ = true;
    locals_.nro = 1;
    reports::employeeNameLine();
    locals_.salario = salary_();
    // The buffer is emptied before the key is set, and again when the fetch fails. An employee
    // whose job code is not found thus prints a blank description, not the job of the employee
    // before.
    dict::ofi() = {};
    dict::ofi().jobTitleCode = dict::emp().oficio.str();
    if (!dict::fileOf(dict::ofiTable()).fetch("OFILLAVE")) dict::ofi() = {};
    // Comes before the print because the group's key and header read dict::glo() as it stands
    // then.
    groupBreak_.apply();
    print("detail");
    return TakeResult::Ok;
  }
  // A line for each printed employee, none for one the retired rule skipped.
  std::optional<FileLine> fileLine() const override {
    if (!printed_) return std::nullopt;
    return FileLine()
        .text(dict::emp().empleado.str())
        .text(glo().apenmb.str())
        .amount(locals_.salario)
        .number(locals_.nro);
  }

 private:
  // Two columns differ only in the case of their names: "SALARIO" is the amount in the salary row,
  // "salario" the one salary_() returned into locals_. The name in bands has to match the detail
  // band of testLayout.
  reports::PreviewExportDef exportDef() const {
    const Locals* l = &locals_;
    return {.procedureName = "Zebo:RptAumento",
            .title = "Reporte Aumento de loss Empleados ",
            .columns = {{"CAMRPMTO", "@S20", [] { return Value(dict::glo().camrpmto.str()); }},
                        {"RPMTO", "@S20", [] { return Value(dict::glo().rpmto.str()); }},
                        {"apenmb", "@S20", [] { return Value(glo().apenmb.str()); }},
                        {"DESCRIPCION", "@s40", [] { return Value(dict::ofi().descripcion.str()); }},
                        {"SALARIO", "@n11", [] { return Value(dict::hsl().salario); }},
                        {"salario", "@n12.2", [l] { return Value(l->salario); }},
                        {"F_AUMENTO", "@d6.", [] { return Value(dict::hsl().f_aumento); }},
                        {"nro", "@n-3", [l] { return Value(l->nro); }}},
            .bands = {"detail"}};
  }

  // The layout and the export both hold this member's address, so neither may be used after the
  // report is gone.
  Locals locals_;
  bool printed_ = false;
  reports::RunMonthlySalary salary_;
  criteria::EmployeeGroupBreak groupBreak_;
};

void testRptPropia() {
  OwnSourceReport r;
  r.run();
}

void testRptAumento() {
  TestRptAumento r;
  r.run();
}

}  // namespace
}  // namespace qaru::host

// "TEST:" is not among the prefixes the menu tests take for the module's, so these two entries
// stay out of its 88.
QARU_EXPORT_PROCEDURE("TEST:RPTPROPIA", qaru::host::testRptPropia);
QARU_EXPORT_PROCEDURE("TEST:RPTAUMENTO", qaru::host::testRptAumento);
