#pragma once
// The report frame every report procedure runs in, written once: the run's
// lifecycle. A report states what is its own in a ReportDef (name, layout,
// record source, tables, the Init variants, the bundle's geometry line, its
// export) and overrides bind(), prepare(), takeRecord() and fileLine(); run()
// does the rest:
//
//   entry: the thread's text file and view binding (once per thread);
//   Init:  stamps the run, asks for the output device, checks the rights,
//          opens the tables, opens the progress window, makes the ".kwt"
//          fresh (RunOutputs), opens the record source with the criteria
//          (CriteriaStep) of GLO:ORDEN and GLO:FILTRADO;
//   loop:  the progress window's timer reads the source; each record passes
//          the ReportDef's record steps, then goes to takeRecord() and its
//          comma-separated line to the ".kwt";
//   end:   the outputs of the run (RunOutputs: PDF, page count, page files,
//          bundle and mail, preview, printer, export); Kill closes what Init
//          opened.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/expr/binder.hpp"
#include "framework/report/layout.hpp"
#include "framework/report/printer_settings.hpp"
#include "framework/report/process.hpp"
#include "framework/report/report_file_output.hpp"
#include "framework/report/report_manager.hpp"
#include "reports/common/criteria_step.hpp"
#include "reports/common/preview_output.hpp"
#include "reports/common/progress_window.hpp"
#include "reports/common/record_sources.hpp"
#include "reports/common/run_outputs.hpp"

namespace qaru::reports {

// A step every record takes before the report's record routine; false
// refuses the record: nothing of it is printed, counted, summed or written,
// in any output of the run.
using RecordStep = std::function<bool()>;

struct ReportDef {
  std::string procedureName;  // "Zebo:RptInfColAnt"
  std::function<report::ReportLayout()> layout;
  // The record source: the view (the usual case), or the report's own
  // statement over the logo row when `own` is set.
  ViewDef view;
  OwnSourceDef own;
  bool rightsCheck = true;             // false: no O_VERIFI, no rights sum, only Alt+F11 alerted
  bool helpKeyOnly = false;            // only Alt+F11 alerted, also when the rights are checked
  bool bindAfterOpen = false;          // the BIND list after the tables are opened
  std::vector<std::string> relations;  // tables opened in Init and closed in Kill ("ARE", ...)
  std::string geometry;                // the bundle's first line; empty: made from the layout
  std::string logoControl = "logo";    // the image control ReportAppearance may replace
  std::string progressCaption = "Generando Reportes...";
  // The criteria: GLO:ORDEN (with the report's own fields after it) and
  // GLO:FILTRADO, given to the view. A report with its own statement reads
  // them itself.
  bool useOrder = true;
  std::string orderSuffix;            // ",EMP:APELLIDO"
  std::optional<std::string> filter;  // replaces CLIP(GLO:FILTRADO) when set
  std::optional<std::string> order;   // replaces CLIP(GLO:ORDEN) when set
  // Taken in order by every record before takeRecord() (the record
  // visibility check of the reports that print employee rows).
  std::vector<RecordStep> recordSteps;
  // The preview export of the reports with an "Exportacion" command; made
  // at the start of each run.
  std::function<std::unique_ptr<PreviewExportOutput>()> previewExport;
  // Rows of the report's own making, neither a view nor a statement over
  // the logo row: the process loops over this source in place of them, with
  // the same progress, Cancel and record steps. A source that fails throws;
  // the run then ends as the frame ends a run that failed.
  std::function<std::unique_ptr<report::RecordSource>()> source;
  // Until the view's count comes (or where it cannot be made) the progress
  // follows the key text between the range's own limits (blank: open).
  bool stepper = false;
  report::Getter stepperKey;
  report::Getter stepperLow, stepperHigh;
  // Records a timer tick reads; 0: as many as a tick's time takes, so a run
  // on screen goes as fast as one without it.
  int recordsPerTick = 0;
};

class ModuleReport {
 public:
  ModuleReport();
  virtual ~ModuleReport();
  ModuleReport(const ModuleReport&) = delete;
  ModuleReport& operator=(const ModuleReport&) = delete;

  // The procedure entry: runs the report and leaves the result in
  // GLOBALRESPONSE (completed, or cancelled or stopped), which it returns.
  Response run();
  // ReportRunStub: a numbered lookup asked during the run gets ViewOnly
  // (view only) when the user holds no rights at all.
  Response runNumbered(int number, Request request);

  // What the run left, for the callers and tests.
  const report::PreviewPageList& previewPages() const;
  const std::vector<std::string>& mailPageFiles() const;
  const std::string& bundleFile() const;
  const std::string& pdfFile() const;
  bool mailSent() const;
  bool cancelled() const { return cancelled_; }
  int rightsSum() const { return rightsSum_; }
  // The records the record steps refused.
  long recordsRefused() const { return refused_; }

  // The report's text file and view binding of one thread (defined inside).
  struct ThreadUnit;

 protected:
  virtual ReportDef setup() const = 0;
  // The BIND list: module names through bindModuleNames, locals by hand.
  virtual void bind(expr::Binder&) {}
  // The report's own preparation; a non-zero level stops the run (show the
  // message first).
  virtual Level prepare() { return Level::Benign; }
  // The record routine; the default prints the first detail band.
  virtual report::TakeResult takeRecord();
  // The record's comma-separated line when the destination is "Archivo";
  // nullopt: this record gets no line.
  virtual std::optional<report::FileLine> fileLine() const { return std::nullopt; }
  // After ReportAppearance, before the layout is fixed (a page break after
  // the group footer when GLO:SALTO is set, with pageBreakAfter()).
  virtual void openReport(report::ReportLayout&) {}
  // The progress window has just opened, before its keys are alerted (the
  // reports with per-control rights apply them here).
  virtual void progressOpened(Window&) {}
  // A report with its own statement (decl.own): the statement, sent once
  // the logo row is found, its rows then reaching takeRecord() one by one,
  // and what the report prints once the rows are read. A run that cannot go
  // on throws RunFailure with the reason.
  virtual SqlStatement ownStatement() { return {}; }
  virtual void afterOwnRows() {}
  // Once every record was read, in a run not cancelled, before the last
  // page is closed: what the report tells of the run as a whole.
  virtual void afterRecords() {}
  // A comma-separated line written outside the record routine (a report
  // that prints after reading all its rows); nothing when the destination
  // is not "Archivo".
  void addFileLine(const report::FileLine& line);
  void print(std::string_view detailName = {});
  report::ReportManager& manager() { return *manager_; }
  expr::Binder& binder() { return binder_; }
  // The view of a report that reads one (nullptr for an own statement).
  data::ViewManager* view() { return source_ ? source_->view() : nullptr; }
  // A report with its own statement: the row just read, as the database
  // gave it (what rows read beside it are kept in step with); else nullptr.
  const data::Cursor* ownRow() const;
  const std::string& procedureName() const { return name_; }
  // Gives the band a page break after it when GLO:SALTO is 1.
  static void pageBreakAfterWhenSalto(report::ReportLayout& layout, std::string_view band);

 private:
  class Process;

  Level init();
  Level initDevice();
  void switchPrinter();
  Level checkRights();
  Level openTables();
  Level openProgress();
  Level initProcess();
  void makeSource();
  void appearance(report::ReportLayout& layout);
  report::TakeResult hook();
  void askPreview(bool completed);
  void kill();
  Level windowEvent(const Event& e);
  void tell(const std::string& text);
  ThreadUnit& unit();

  ReportDef decl_;
  std::string name_;
  ThreadUnit* unit_ = nullptr;  // unit() of name_ on unitThread_
  std::thread::id unitThread_;
  expr::Binder binder_;
  std::unique_ptr<ProgressWindow> progress_;
  std::unique_ptr<RunOutputs> outputs_;
  std::unique_ptr<ReportRecordSource> source_;
  std::unique_ptr<Process> process_;
  std::unique_ptr<report::ProgressStepper> stepper_;
  std::unique_ptr<report::ReportManager> manager_;
  std::optional<report::PrinterSettingsGuard> printerGuard_;
  std::vector<std::string> openedRelations_;
  int rightsSum_ = 0;
  long refused_ = 0;
  bool cancelled_ = false;
};

}  // namespace qaru::reports
