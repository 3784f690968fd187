/*
 * Forwards the report frame's output requests to Qt functions. PDF and preview calls pass straight
 * through; printing wraps the preview in a temporary PreviewModelSource that lasts until
 * printWithSettings returns.
 */
#include "framework/qt/qt_output_backend.hpp"

#include "framework/qt/backend.hpp"
#include "framework/qt/preview_model_source.hpp"

namespace qaru::qt {

std::unique_ptr<report::PdfStream> QtOutputBackend::startPdfStream(const std::string& path) {
  return qt::startPdfStream(path);
}

report::PreviewAnswer QtOutputBackend::runPreview(report::PrintPreviewClass& preview) {
  return qt::runPreview(preview);
}

void QtOutputBackend::print(const report::PrintPreviewClass& preview,
                            const report::PrinterSettings& settings) {
  printWithSettings(PreviewModelSource(preview), settings);
}

}  // namespace qaru::qt
