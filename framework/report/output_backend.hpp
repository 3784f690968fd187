#pragma once
// What turns a run's pages into something a person sees or holds: the PDF
// painted beside the run, the preview window and the printer. The report
// frame knows only this interface; the window system's backend implements it
// and the host hands it to the module, as it hands over the window driver.
// Without one a run still writes its page files, ".kwt" and bundle, but no
// PDF, and shows no preview.
#include <memory>
#include <string>

#include "framework/report/page.hpp"
#include "framework/report/print_preview.hpp"
#include "framework/report/printer_settings.hpp"

namespace qaru::report {

// A PDF painted from the pages a run hands it as they end, so a long report
// is painted while its records are still being read.
class PdfStream {
 public:
  // A stream dropped before finish() leaves no file: a half-painted PDF
  // must not pass for the run's.
  virtual ~PdfStream() = default;
  // Hands one finished page; may wait while earlier pages are painted.
  // Never throws for the file: once writing has failed, finish() says why.
  virtual void addPage(Page page) = 0;
  // Waits until every page is painted, closes the file and returns its path.
  // Throws with a message for the user when it could not be written.
  virtual std::string finish() = 0;
};

class OutputBackend {
 public:
  virtual ~OutputBackend() = default;
  // Starts the PDF of a run at `path`.
  virtual std::unique_ptr<PdfStream> startPdfStream(const std::string& path) = 0;
  // Shows the preview modally to a person and answers what they chose.
  virtual PreviewAnswer runPreview(PrintPreviewClass& preview) = 0;
  // Prints the preview's pages where the settings say, without a dialog.
  // Throws with a message for the user when the printer cannot be used.
  virtual void print(const PrintPreviewClass& preview, const PrinterSettings& settings) = 0;
};

// The backend of the process (nullptr when the host gave none).
OutputBackend* outputBackend();
void setOutputBackend(OutputBackend* backend);

// Installs a backend while it lives and puts the previous one back.
class OutputBackendScope {
 public:
  explicit OutputBackendScope(OutputBackend& b) : previous_(outputBackend()) {
    setOutputBackend(&b);
  }
  ~OutputBackendScope() { setOutputBackend(previous_); }
  OutputBackendScope(const OutputBackendScope&) = delete;
  OutputBackendScope& operator=(const OutputBackendScope&) = delete;

 private:
  OutputBackend* previous_;
};

}  // namespace qaru::report
