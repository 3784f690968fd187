#pragma once
// The report frame's outputs through Qt: the PDF painted beside the run, the
// preview window and the printer. The host makes one and hands it to the
// module; headless runs paint their PDFs through it on the offscreen platform.
#include "framework/report/output_backend.hpp"

namespace qaru::qt {

class QtOutputBackend : public report::OutputBackend {
 public:
  std::unique_ptr<report::PdfStream> startPdfStream(const std::string& path) override;
  report::PreviewAnswer runPreview(report::PrintPreviewClass& preview) override;
  void print(const report::PrintPreviewClass& preview,
             const report::PrinterSettings& settings) override;
};

}  // namespace qaru::qt
