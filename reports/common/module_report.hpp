#pragma once
// The report frame every report procedure runs in, written once. A report
// states what is its own in a ReportSpec (name, layout, view, tables, the
// Init variants, the bundle's geometry line) and overrides bind(),
// prepare(), takeRecord() and fileLine(); run() does the rest:
//
//   entry: the thread's text file and view binding (once per thread);
//   Init:  stamps the run, asks for the output device, checks the rights,
//          opens the tables, opens the progress window, makes the ".kwt"
//          fresh, hands GLO:ORDEN and GLO:FILTRADO to the process;
//   loop:  the progress window's timer reads the view; each record goes to
//          takeRecord() and its comma-separated line to the ".kwt";
//   end:   every page is counted, numbered into page files and the ".wkw"
//          bundle (mailed for "Email") and shown in the preview; the PDF
//          beside the base name is painted on its own thread from the pages
//          as they end and closed before the bundle; Kill closes what Init
//          opened.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/data/table_def.hpp"
#include "framework/data/view_manager.hpp"
#include "framework/expr/binder.hpp"
#include "framework/report/layout.hpp"
#include "framework/report/page_sink.hpp"
#include "framework/report/print_preview.hpp"
#include "framework/report/printer_settings.hpp"
#include "framework/report/process.hpp"
#include "framework/report/report_file_output.hpp"
#include "framework/report/report_manager.hpp"
#include "reports/common/progress_window.hpp"

namespace qaru::reports {

// The view a report reads: its primary table, the tables joined to it and
// the primary key whose fields follow the order text.
struct ViewSpec {
  const data::TableDef* primary = nullptr;
  void* primaryBuffer = nullptr;
  // Made once per thread (ViewBindingStub) and kept for later calls.
  std::function<std::vector<data::ViewJoin>()> joins;
  std::string sortKey;  // "EMP:EMPLLAVE"; empty for none
};

struct ReportSpec {
  std::string procedureName;  // "Zebo:RptInfColAnt"
  std::function<report::ReportLayout()> layout;
  ViewSpec view;
  bool rightsCheck = true;             // false: no O_VERIFI, no rights sum, only Alt+F11 alerted
  bool helpKeyOnly = false;            // only Alt+F11 alerted, also when the rights are checked
  bool bindAfterOpen = false;          // the BIND list after the tables are opened
  std::vector<std::string> relations;  // tables opened in Init and closed in Kill ("ARE", ...)
  std::string geometry;                // the bundle's first line; empty: made from the layout
  std::string logoControl = "logo";    // the image control ReportAppearance may replace
  std::string progressCaption = "Generando Reportes...";
  // The criteria: GLO:ORDEN (with the report's own fields after it) and
  // GLO:FILTRADO; a report that drives its process over one row of its own
  // (the system-variables row) uses no order and gives its own filter.
  bool useOrder = true;
  std::string orderSuffix;            // ",EMP:APELLIDO"
  std::optional<std::string> filter;  // replaces CLIP(GLO:FILTRADO) when set
  // The rows a report reads with its own statement: the process loops over
  // this source in place of the view (which is then not made), with the
  // same progress and Cancel. A source that fails throws; the run then ends
  // as the frame ends a run that failed.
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
  // GLOBALRESPONSE (1 completed, 2 cancelled or stopped), which it returns.
  int run();
  // ReportRunStub: a numbered lookup asked during the run gets request 6
  // (view only) when the user holds no rights at all.
  int runNumbered(int number, int request);

  // What the run left, for the callers and tests.
  const report::PreviewPageList& previewPages() const { return pageList_; }
  const std::vector<std::string>& mailPageFiles() const { return mailPages_; }
  const std::string& bundleFile() const { return bundle_; }
  const std::string& pdfFile() const { return pdf_; }
  bool cancelled() const { return cancelled_; }
  bool mailSent() const { return mailSent_; }
  int rightsSum() const { return rightsSum_; }

  // The report's text file and view binding of one thread (defined inside).
  struct ThreadUnit;

 protected:
  virtual ReportSpec setup() const = 0;
  // The BIND list: module names through bindModuleNames, locals by hand.
  virtual void bind(expr::Binder&) {}
  // The report's own preparation; a non-zero level stops the run (show the
  // message first).
  virtual int prepare() { return 0; }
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
  // preview export FORMAT FILE; the default has no export and says so.
  virtual void exportPreview(const std::string& format, const std::string& file);

  void print(std::string_view detailName = {});
  report::ReportManager& manager() { return *manager_; }
  expr::Binder& binder() { return binder_; }
  data::ViewManager* view() { return view_.get(); }
  const std::string& procedureName() const { return name_; }
  // Gives the band a page break after it when GLO:SALTO is 1.
  static void pageBreakAfterWhenSalto(report::ReportLayout& layout, std::string_view band);

 private:
  class Process;
  class Source;
  class PdfPages;

  int init();
  int initDevice();
  void switchPrinter();
  int checkRights();
  int openTables();
  int openProgress();
  int initProcess();
  int applyCriteria();
  void appearance(report::ReportLayout& layout);
  report::TakeResult hook();
  void askPreview(bool completed);
  void mailBundle();
  void writePdf();
  void showPreview();
  void kill();
  int windowEvent(const Event& e);
  void tell(const std::string& text);
  ThreadUnit& unit();

  ReportSpec spec_;
  std::string name_;
  ThreadUnit* unit_ = nullptr;  // unit() of name_ on unitThread_
  std::thread::id unitThread_;
  expr::Binder binder_;
  std::unique_ptr<ProgressWindow> progress_;
  std::unique_ptr<data::ViewManager> view_;
  std::unique_ptr<Source> source_;
  std::unique_ptr<report::RecordSource> ownSource_;
  std::unique_ptr<Process> process_;
  std::unique_ptr<report::ProgressStepper> stepper_;
  std::unique_ptr<report::PageFileSink> sink_;
  std::unique_ptr<PdfPages> pdfPages_;  // the sink the manager writes to: sink_ and the PDF
  std::unique_ptr<report::ReportManager> manager_;
  std::optional<report::PrinterSettingsGuard> printerGuard_;
  report::PrintPreviewClass previewer_;
  report::PreviewPageList pageList_;
  std::vector<std::string> mailPages_;
  std::string bundle_, pdf_;
  std::vector<std::string> openedRelations_;
  int rightsSum_ = 0;
  bool cancelled_ = false;
  bool mailSent_ = false;
  bool fileOutput_ = false;
};

}  // namespace qaru::reports
