#pragma once
// A small report of the frame's own over EMP, grouped by area: page header
// with the page number, group header and footer with the sum of the
// children per area, page footer with the count of lines since the start.
#include <functional>
#include <string>
#include <vector>

#include "reports/common/module_report.hpp"

namespace qaru::reports::testing {

class FixtureReport : public ModuleReport {
 public:
  // A message box "Registro N" after the record N (0: none): a script
  // answers it and may then press Cancel in the middle of the run.
  int pauseAt = 0;
  // Called after each record with the number of records taken so far.
  std::function<void(long)> afterRecord;
  bool rightsCheck = false;
  int recordsPerTick = 1;
  // A record step refuses the employees of this area (empty: none).
  std::string refusedArea;
  // With an export: the band and employee of every row it kept, and the
  // script's export requests ("FORMAT FILE").
  bool withExport = false;
  // Without a geometry line of its own: the bundle's is made from the layout.
  bool ownGeometry = true;
  mutable std::vector<std::string> exportedRows, exportRequests;
  long lines = 0;
  // The printer as the first record found it.
  std::string printerSeen;
  int copiesSeen = 0;

 protected:
  ReportDef setup() const override;
  void bind(expr::Binder& b) override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;
};

// How many times a thread's first run made the view's joins.
int& fixtureJoinBindings();

inline const char* kFixtureGeometry =
    "#REPORT,AT(250,600,8000,1500),PAPER(PAPER:USER,8500,3000)#DETAIL,AT(,,,200)";

}  // namespace qaru::reports::testing
