/*
 * Defines a small EMP listing whose bands, totals and outputs can be worked out by hand, with
 * switches that tests set before the run. setup hands the frame the layout, the view and the
 * optional steps; for a record that is not refused, takeRecord prints the detail and fileLine
 * gives the line of the text file. The values come from the shared EMP buffer at the moment they
 * are asked for, so they belong to the record being processed. What the run saw is left in the
 * report's public fields.
 */
#include "reports/common/tests/fixture_report.hpp"

#include "frame/globals.hpp"
#include "frame/module_binding.hpp"
#include "framework/report/printer_settings.hpp"
#include "framework/window/message_box.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::reports::testing {

using namespace report;

namespace {
// The body is 1500 high and its bands 200, so seven fit on a page. Seven employees in three areas
// make 7 details, 3 headers and 3 footers: 13 bands, hence two pages. The sizes here are repeated
// in kFixtureGeometry and must change together with it.
ReportLayout fixtureLayout() {
  ReportLayout l;
  l.paper = userPaper(8500, 3000);
  l.area = {250, 600, 8000, 1500};
  Band header;
  header.name = "header";
  header.at.y = 100;
  header.controls.push_back(textAt(0, 0, "LISTADO DE PRUEBA"));
  header.controls.push_back(pageNumberAt(6000, 0));
  header.controls.push_back(imageAt(7000, 0, 500, 400, "KELDOR.JPG").named("logo"));
  l.pageHeader = header;

  Break area;
  area.name = "area";
  // The break compares this key from one record to the next, so the records must come sorted by
  // area or an area would be split into several groups.
  area.key = [] { return Value(dict::emp().area.str()); };
  Band gh;
  gh.name = "groupHeader";
  gh.at.height = 200;
  gh.controls.push_back(textAt(0, 0, "Area:"));
  gh.controls.push_back(variableAt(
      1000, 0, [] { return Value(dict::emp().area.str()); }, "s20"));
  area.header = gh;
  Band gf;
  gf.name = "groupFooter";
  gf.at.height = 200;
  gf.controls.push_back(textAt(0, 0, "Hijos del area"));
  // The sum starts again with each area: 1, 2 and 3 children in area A print 6.
  gf.controls.push_back(sumAt(
      4000, 0, [] { return Value(static_cast<double>(dict::emp().nro_hijos)); }, "n5"));
  area.footer = gf;
  l.breaks.push_back(area);

  Band detail;
  detail.name = "detail";
  detail.at.height = 200;
  detail.controls.push_back(variableAt(
      0, 0, [] { return Value(dict::emp().empleado.str()); }, "s10"));
  detail.controls.push_back(variableAt(
      1500, 0, [] { return Value(dict::emp().apellido.str()); }, "s30"));
  detail.controls.push_back(variableAt(
      4000, 0, [] { return Value(static_cast<double>(dict::emp().nro_hijos)); }, "n5"));
  l.details.push_back(detail);

  Band footer;
  footer.name = "footer";
  footer.at.y = 2300;
  footer.controls.push_back(textAt(0, 0, "Lineas:"));
  // Reset at report level, so the footer of the last page shows the lines of the whole run and not
  // those of its page.
  footer.controls.push_back(countAt(1000, 0, "n5").resetOn(TotalReset::Report));
  l.pageFooter = footer;
  return l;
}
}  // namespace

// One counter for the whole process, shared by its threads and not reset between tests, so callers
// compare differences.
int& fixtureJoinBindings() {
  static int n = 0;
  return n;
}

namespace {
// Keeps what an export would: a row for each printed detail.
class RecordingExport : public PreviewExportOutput {
 public:
  // Keeps references to the report's own vectors, so the report must outlive the export.
  RecordingExport(std::vector<std::string>& rows, std::vector<std::string>& requests)
      : rows_(rows), requests_(requests) {}
  void detailPrinted(std::string_view band) override {
    rows_.push_back(std::string(band) + ":" + clip(dict::emp().empleado.str()));
  }
  void addCommands(PrintPreviewClass& preview) override { preview.addMenuItem("Exportacion", [] {}); }
  void exportTo(const std::string& format, const std::string& file) override {
    requests_.push_back(format + " " + file);
  }

 private:
  std::vector<std::string>& rows_;
  std::vector<std::string>& requests_;
};
}  // namespace

ReportDef FixtureReport::setup() const {
  ReportDef s;
  s.procedureName = "Zebo:RptFixture";
  s.layout = fixtureLayout;
  s.view.primary = &dict::empTable();
  s.view.primaryBuffer = &dict::emp();
  s.view.sortKey = "EMP:EMPLLAVE";
  s.view.joins = [] {
    // Counts the calls made to bind the joins; the fixture itself joins nothing.
    ++fixtureJoinBindings();
    return std::vector<data::ViewJoin>{};
  };
  s.rightsCheck = rightsCheck;
  s.relations = {"EMP"};
  if (ownGeometry) s.geometry = kFixtureGeometry;
  s.recordsPerTick = recordsPerTick;
  if (withExport)
    s.previewExport = [this] { return std::make_unique<RecordingExport>(exportedRows, exportRequests); };
  // The area is copied into the step, so changing refusedArea after setup has no effect on it. A
  // false result refuses the record before takeRecord counts or prints it.
  if (!refusedArea.empty())
    s.recordSteps = {[area = refusedArea] { return clip(dict::emp().area.str()) != area; }};
  return s;
}

// Makes these names known to the filter expression; the fixture's usual filter reads
// glo:retirados.
void FixtureReport::bind(expr::Binder& b) {
  bindModuleNames(b, {"glo:retirados", "glo:apenmb"});
  b.bind("loc:lineas", &lines);
}

TakeResult FixtureReport::takeRecord() {
  // The printer is noted at the first record because the run may switch it and set it back before
  // it ends.
  if (++lines == 1) {
    const auto& p = report::printerSettings();
    printerSeen = p.deviceName + (p.printToFile ? "+file" : "");
    copiesSeen = p.copies;
  }
  glo().apenmb = clip(dict::emp().apellido.str()) + " " + clip(dict::emp().nombre.str());
  print();
  // The pause comes after print, so the record it names is already on the page when the script
  // goes on.
  if (pauseAt > 0 && lines == pauseAt) message("Registro " + std::to_string(lines), "Prueba");
  if (afterRecord) afterRecord(lines);
  return TakeResult::Ok;
}

std::optional<FileLine> FixtureReport::fileLine() const {
  // E01 gives "E01,,GARCIA,000000000000001,": the empty second field is the group, which the test
  // rows leave blank.
  return FileLine()
      .text(dict::emp().empleado.str())
      .text(dict::emp().grupo.str())
      .text(dict::emp().apellido.str())
      .number(dict::emp().nro_hijos);
}

void FixtureReport::openReport(ReportLayout& layout) {
  pageBreakAfterWhenSalto(layout, "groupFooter");
}

}  // namespace qaru::reports::testing
