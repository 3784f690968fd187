#include "reports/common/preview_output.hpp"

#include "framework/report/output_backend.hpp"
#include "framework/report/printer_settings.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/window_driver.hpp"
#include "framework/window/window_error.hpp"

namespace qaru::reports {

PreviewOutput::PreviewOutput(std::string procedureName, Tell tell)
    : name_(std::move(procedureName)), tell_(std::move(tell)) {
  previewer_.allowUserZoom(true);
}

void PreviewOutput::show(const report::PreviewPageList& pages) {
  previewer_.setPages(pages);
  previewer_.setCurrentPage(1);
  if (export_) export_->addCommands(previewer_);
  previewer_.open();
  WindowDriver* driver = currentDriver();
  auto args = driver ? driver->scriptedAnswer("preview") : std::nullopt;
  if (args) {
    const std::string verb = lower(args->at(0));
    if (verb == "close") {
      previewer_.setAnswer(report::PreviewAnswer::Close);
    } else if (verb == "print") {
      previewer_.setAnswer(report::PreviewAnswer::Print);
    } else if (verb == "export" && args->size() >= 3) {
      if (!export_)
        throw ScriptError("Guion: el reporte " + name_ + " no tiene exportación en su vista previa");
      export_->exportTo((*args)[1], (*args)[2]);
    } else {
      throw ScriptError("Guion: el paso preview espera close, print o export FORMATO ARCHIVO");
    }
  } else if (driver) {
    // A person: the backend's window, when the host gave one.
    if (report::OutputBackend* backend = report::outputBackend())
      previewer_.setAnswer(backend->runPreview(previewer_));
  }
  if (previewer_.answer() == report::PreviewAnswer::Print) print();
}

void PreviewOutput::print() {
  report::OutputBackend* backend = report::outputBackend();
  if (!backend) {
    tell_("No se pudo imprimir el reporte: no hay impresión en esta sesión");
    return;
  }
  try {
    backend->print(previewer_, report::printerSettings());
  } catch (const std::exception& e) {
    tell_(std::string("No se pudo imprimir el reporte: ") + e.what());
  }
}

}  // namespace qaru::reports
