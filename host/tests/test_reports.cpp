// Two reports of the test host only, each standing on one seam of the report
// frame that the module's own reports will use:
//  - TEST:RPTPROPIA reads with a statement of its own over the logo row: its
//    employees by code, retired ones refused by a record step, and a total
//    printed once the statement's rows are over;
//  - TEST:RPTEXPORTA reads the employee view and has an output where the
//    preview export goes: it keeps a row for every detail it prints and
//    writes them, one line each, when the script asks for its export.
#include <fstream>
#include <memory>

#include "frame/globals.hpp"
#include "framework/report/layout.hpp"
#include "framework/report/error.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/tables.hpp"
#include "reports/common/module_report.hpp"

namespace qaru::host {
namespace {

using namespace report;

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

class OwnSourceReport : public reports::ModuleReport {
 protected:
  reports::ReportSpec setup() const override {
    reports::ReportSpec s;
    s.procedureName = "Test:RptPropia";
    s.layout = [this] { return employeeList("EMPLEADOS ACTIVOS", &listed_); };
    s.own.table = &dict::empTable();
    s.own.buffer = &dict::emp();
    s.relations = {"EMP", "VSV"};
    // A retired employee leaves no trace in the run.
    s.recordSteps = {[] { return dict::emp().estado.empty(); }};
    return s;
  }
  reports::SqlStatement ownStatement() override {
    return {"SELECT * FROM EMP WHERE EMP.EMPLEADO >= ? ORDER BY EMP.EMPLEADO", {std::string("0")}, {}};
  }
  TakeResult takeRecord() override {
    ++listed_;
    print("detail");
    return TakeResult::Ok;
  }
  void afterOwnRows() override { print("total"); }
  std::optional<FileLine> fileLine() const override { return employeeLine(); }

 private:
  long listed_ = 0;
};

// Stands where the preview export will go: a row per printed detail, its
// command in the preview, and the rows written as text on request.
class RowsExport : public reports::PreviewExportOutput {
 public:
  void detailPrinted(std::string_view band) override {
    if (band == "detail")
      rows_.push_back(clip(dict::emp().empleado.str()) + ";" + clip(dict::emp().apellido.str()));
  }
  void addCommands(PrintPreviewClass& preview) override {
    preview.addMenuItem("Exportacion", [] {});
  }
  void exportTo(const std::string& format, const std::string& file) override {
    std::ofstream out(file, std::ios::binary);
    out << format << "\n";
    for (const auto& r : rows_) out << r << "\n";
    if (!out.flush()) throw ReportError("No se pudo escribir " + file);
  }

 private:
  std::vector<std::string> rows_;
};

class ExportReport : public reports::ModuleReport {
 protected:
  reports::ReportSpec setup() const override {
    reports::ReportSpec s;
    s.procedureName = "Test:RptExporta";
    s.layout = [] { return employeeList("EMPLEADOS", nullptr); };
    s.view.primary = &dict::empTable();
    s.view.primaryBuffer = &dict::emp();
    s.view.sortKey = "EMP:EMPLLAVE";
    s.relations = {"EMP"};
    s.useOrder = false;
    s.filter = "";
    s.previewExport = [] { return std::make_unique<RowsExport>(); };
    return s;
  }
  TakeResult takeRecord() override {
    print("detail");
    return TakeResult::Ok;
  }
  std::optional<FileLine> fileLine() const override { return employeeLine(); }
};

void testRptPropia() {
  OwnSourceReport r;
  r.run();
}

void testRptExporta() {
  ExportReport r;
  r.run();
}

}  // namespace
}  // namespace qaru::host

QARU_EXPORT_PROCEDURE("TEST:RPTPROPIA", qaru::host::testRptPropia);
QARU_EXPORT_PROCEDURE("TEST:RPTEXPORTA", qaru::host::testRptExporta);
