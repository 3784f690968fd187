#pragma once
// The preview of a run and what it leads to: a person sees it through the
// host's output backend and may print from it, a script answers it (close,
// print, or export FORMAT FILE), and the printer prints what was asked for.
// A report with an export command has its export here, in the slot below.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/page_sink.hpp"
#include "framework/report/print_preview.hpp"

namespace qaru::reports {

// The preview export of a report: it keeps a row for every detail line the
// report prints while the run goes on, offers its command in the preview,
// and writes the rows when the user (or a script) asks for them.
class PreviewExportOutput {
 public:
  virtual ~PreviewExportOutput() = default;
  // A detail band (by its name) has just been printed with the record in
  // the buffers.
  virtual void detailPrinted(std::string_view band) = 0;
  // The preview is about to be shown: the export adds its command to it.
  virtual void addCommands(report::PrintPreviewClass& preview) = 0;
  // "preview export FORMAT FILE" of a script, in place of the dialog.
  virtual void exportTo(const std::string& format, const std::string& file) = 0;
};

// The caption of the export command a report's export adds to the preview.
inline constexpr const char* kExportCommandCaption = "Exportacion";

class PreviewOutput {
 public:
  using Tell = std::function<void(const std::string&)>;
  PreviewOutput(std::string procedureName, Tell tell);

  void setExport(std::unique_ptr<PreviewExportOutput> e) { export_ = std::move(e); }
  PreviewExportOutput* exportOutput() { return export_.get(); }
  void detailPrinted(std::string_view band) {
    if (export_) export_->detailPrinted(band);
  }

  // Shows the pages from the first and prints them when that was the answer.
  void show(const report::PreviewPageList& pages);
  const report::PrintPreviewClass& previewer() const { return previewer_; }

 private:
  bool scriptedStep(const std::vector<std::string>& args);
  void print();

  std::string name_;
  Tell tell_;
  report::PrintPreviewClass previewer_;
  std::unique_ptr<PreviewExportOutput> export_;
};

}  // namespace qaru::reports
