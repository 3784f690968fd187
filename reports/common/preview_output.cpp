#include "reports/common/preview_output.hpp"

#include "framework/report/output_backend.hpp"
#include "framework/report/printer_settings.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/script_driver.hpp"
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
    // A script answers the preview with one step, or with exports in a row
    // (the command chosen again and again) ended by close or print; the
    // preview closes after an export that no other preview step follows.
    while (scriptedStep(*args)) {
      const auto* script = dynamic_cast<ScriptDriver*>(driver);
      const ScriptStep* next = script ? script->peek() : nullptr;
      if (!next || next->verb != "preview") break;
      args = driver->scriptedAnswer("preview");
    }
  } else if (driver) {
    // A person: the backend's window, when the host gave one.
    if (report::OutputBackend* backend = report::outputBackend())
      previewer_.setAnswer(backend->runPreview(previewer_));
  }
  if (previewer_.answer() == report::PreviewAnswer::Print) print();
}

// One scripted answer; true when it was an export, after which the preview
// is still open.
bool PreviewOutput::scriptedStep(const std::vector<std::string>& args) {
  const std::string verb = lower(args.at(0));
  if (verb == "close") {
    previewer_.setAnswer(report::PreviewAnswer::Close);
    return false;
  }
  if (verb == "print") {
    previewer_.setAnswer(report::PreviewAnswer::Print);
    return false;
  }
  if (verb == "export" && (args.size() == 1 || args.size() >= 3)) {
    if (!export_)
      throw ScriptError("Guion: el reporte " + name_ + " no tiene exportación en su vista previa");
    // Alone, the step chooses the preview's command, whose dialog the
    // script's next steps drive; with a format and a file it answers it.
    if (args.size() == 1)
      previewer_.choose(kExportCommandCaption);
    else
      export_->exportTo(args[1], args[2]);
    previewer_.setAnswer(report::PreviewAnswer::Close);
    return true;
  }
  throw ScriptError("Guion: el paso preview espera close, print o export [FORMATO ARCHIVO]");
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
