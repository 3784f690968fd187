#pragma once
// The outputs of one report run, beside the printed pages: the
// comma-separated ".kwt" (made fresh in Init, a line per record, closed once
// at the end), the page files the report engine writes as pages end with the
// PDF painted beside them, the page count, the numbered page files with
// their ".wkw" bundle and its mail, and the preview with the printer and the
// export slot. The frame drives them at fixed points of the run.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/output_backend.hpp"
#include "framework/report/page_sink.hpp"
#include "framework/report/report_file_output.hpp"
#include "reports/common/preview_output.hpp"

namespace qaru::reports {

class RunOutputs {
 public:
  using Tell = std::function<void(const std::string&)>;
  // `asc4` is the report's text file of this thread.
  RunOutputs(std::string procedureName, report::ReportFileOutput& asc4, Tell tell);
  ~RunOutputs();
  RunOutputs(const RunOutputs&) = delete;
  RunOutputs& operator=(const RunOutputs&) = delete;

  // Init: the ".kwt" made fresh when the destination is "Archivo". False,
  // once said, when it cannot be made.
  bool openFile();
  bool writesFile() const { return fileOutput_; }
  // The record's comma-separated line. False, once said, when the file
  // stopped taking lines: the run must not go on with a short file.
  bool addLine(const report::FileLine& line);

  // The sink the report engine hands its pages to: their files and, when
  // the run has a base name and the host gave a backend, the PDF beside it.
  report::PageSink& pageSink();
  PreviewOutput& preview() { return preview_; }

  // AskPreview, once the last page has ended: the PDF closed, the pages
  // counted, numbered into page files and bundled (and mailed for "Email"),
  // the preview shown when the run completed, the ".kwt" closed.
  void end(bool completed, const std::function<std::string()>& geometry);
  // The one close of the ".kwt", at the end of the run.
  void closeFile();
  // A run that did not reach its end: its ".kwt" goes rather than pass for
  // a finished one.
  void discardFile();
  // The run failed under the report: neither the ".kwt" nor the PDF painted
  // so far is left.
  void abandon();

  const report::PreviewPageList& pages() const { return pageList_; }
  const std::vector<std::string>& mailPageFiles() const { return mailPages_; }
  const std::string& bundleFile() const { return bundle_; }
  const std::string& pdfFile() const { return pdf_; }
  bool mailSent() const { return mailSent_; }

 private:
  class PdfPages;
  void countPages();
  void mailBundle(const std::function<std::string()>& geometry);
  void finishPdf();

  std::string name_;
  report::ReportFileOutput& asc4_;
  Tell tell_;
  bool fileOutput_ = false;
  std::unique_ptr<report::PageFileSink> files_;
  std::unique_ptr<PdfPages> pdfPages_;
  PreviewOutput preview_;
  report::PreviewPageList pageList_;
  std::vector<std::string> mailPages_;
  std::string bundle_, pdf_;
  bool mailSent_ = false;
};

// KWD:DESTINO compared without regard to case, trailing blanks ignored.
bool destinationIs(std::string_view name);
// CLIP(KWD:TMPFILE): the base name of a run's files.
std::string outputBaseName();

}  // namespace qaru::reports
