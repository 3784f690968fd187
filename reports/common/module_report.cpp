#include "reports/common/module_report.hpp"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>
#include <utility>

#include "frame/globals.hpp"
#include "frame/module_objects.hpp"
#include "frame/procedure_help.hpp"
#include "platform/services/system_services.hpp"
#include "framework/data/connection.hpp"
#include "framework/data/key_read_memory.hpp"
#include "framework/report/error.hpp"
#include "framework/report/report_mail_bundle.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/log.hpp"
#include "framework/runtime/text.hpp"
#include "framework/runtime/thread_instance.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window_error.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/output/output_device.hpp"
#include "reports/common/default_logo.hpp"

namespace qaru::reports {

// The text file and the view binding of one report, once per thread.
struct ModuleReport::ThreadUnit {
  report::ReportFileOutput asc4;
  std::vector<data::ViewJoin> joins;
};

namespace {
ThreadInstance<std::map<std::string, std::unique_ptr<ModuleReport::ThreadUnit>>>& threadUnits() {
  static ThreadInstance<std::map<std::string, std::unique_ptr<ModuleReport::ThreadUnit>>> units;
  return units;
}

std::string destination() {
  return clip(kwd().destino.str());
}
std::string baseName() {
  return outputBaseName();
}

// The progress window's timer, and the time each of its ticks reads records
// for: the whole tick, so the next one is due as the slice ends and the loop
// never waits; the window repaints and takes Cancel between two slices.
constexpr int kTickHundredths = 10;
constexpr int kTickSlice = kTickHundredths * 10;
// A script's ticks come without time: each reads as many records, so a
// script's `wait N` stops a run at the same record on any machine.
constexpr int kScriptedTickRecords = 25;
}  // namespace

class ModuleReport::Process : public report::ProcessClass {
 public:
  Process(report::RecordSource& s, ModuleReport& owner) : ProcessClass(s), owner_(owner) {}

 protected:
  report::TakeResult takeRecord() override { return owner_.hook(); }

 private:
  ModuleReport& owner_;
};

ModuleReport::ModuleReport() = default;
ModuleReport::~ModuleReport() = default;

namespace {
const report::PreviewPageList kNoPages;
const std::vector<std::string> kNoFiles;
const std::string kNoFile;
}  // namespace

const report::PreviewPageList& ModuleReport::previewPages() const {
  return outputs_ ? outputs_->pages() : kNoPages;
}
const std::vector<std::string>& ModuleReport::mailPageFiles() const {
  return outputs_ ? outputs_->mailPageFiles() : kNoFiles;
}
const std::string& ModuleReport::bundleFile() const {
  return outputs_ ? outputs_->bundleFile() : kNoFile;
}
const std::string& ModuleReport::pdfFile() const {
  return outputs_ ? outputs_->pdfFile() : kNoFile;
}
bool ModuleReport::mailSent() const {
  return outputs_ && outputs_->mailSent();
}

ModuleReport::ThreadUnit& ModuleReport::unit() {
  // Asked for every record's line: the unit found once serves the rest of
  // the run on this thread (units live as long as their thread).
  if (unit_ && unitThread_ == std::this_thread::get_id()) return *unit_;
  auto& units = threadUnits().get();
  auto& slot = units[upper(name_)];
  if (!slot) slot = std::make_unique<ThreadUnit>();
  unit_ = slot.get();
  unitThread_ = std::this_thread::get_id();
  return *slot;
}

void ModuleReport::tell(const std::string& text) {
  if (currentDriver()) message(text, name_, MessageIcon::Exclamation);
}

Response ModuleReport::run() {
  decl_ = setup();
  name_ = decl_.procedureName;
  unit_ = nullptr;  // found again for this name
  progress_ = std::make_unique<ProgressWindow>(name_, decl_.progressCaption);
  progress_->setWindowEventHandler([this](const Event& e) { return windowEvent(e); });
  // ViewBindingStub: the view's joins are made the first time this thread runs the report.
  ThreadUnit& u = unit();
  static ThreadInstance<std::map<std::string, bool>> bound;
  bool& done = bound.get()[upper(name_)];
  if (!done && decl_.view.joins) u.joins = decl_.view.joins();
  done = true;
  outputs_ = std::make_unique<RunOutputs>(name_, u.asc4, [this](const std::string& t) { tell(t); });
  if (decl_.previewExport) outputs_->preview().setExport(decl_.previewExport());

  Response response = Response::Cancelled;
  try {
    Level lvl = init();
    if (lvl == Level::Benign) {
      {
        // A report writes nothing to the database while its records are
        // read: the lookups it makes for every record are remembered.
        data::KeyReadMemory memory;
        progress_->Ask();
      }
      // The rows read ahead, and the connection reading them, end with the
      // loop: what the run writes next never waits for them.
      if (source_) source_->close();
      cancelled_ = progress_->cancelled();
      if (!cancelled_) afterRecords();
      askPreview(!cancelled_);
      response = cancelled_ ? Response::Cancelled : Response::Completed;
    }
  } catch (const RunFailure& e) {
    // The run could not give its report (its own statement refused, its
    // configuration missing): it ends with the reason, as failed, and keeps
    // nothing it wrote.
    outputs_->abandon();
    if (currentDriver()) message(e.what(), name_, MessageIcon::Hand);
    kill();
    requests().globalResponse = Response::Cancelled;
    return Response::Cancelled;
  } catch (const data::DataError& e) {
    // The database failed under the run (the server went, the connection was
    // cut): the run ends with the view's error through ActiveErrors, as any
    // error of its view, and nothing it wrote is left to pass for a finished
    // report. The driver's own words go to the log.
    outputs_->abandon();
    log::warning(name_ + ": " + e.driverText() + (e.statement().empty() ? "" : " -- " + e.statement()));
    const std::string why = e.userText() + "; el reporte no se terminó y no se guardaron sus archivos";
    if (ErrorManager* m = activeErrors())
      m->ThrowView(name_, why);
    else
      tell(why);
    kill();
    requests().globalResponse = Response::Cancelled;
    return Response::Cancelled;
  } catch (...) {
    outputs_->abandon();
    kill();
    throw;
  }
  kill();
  requests().globalResponse = response;
  return response;
}

Response ModuleReport::runNumbered(int number, Request request) {
  return progress_ ? progress_->Run(number, rightsSum_ == 0 ? Request::ViewOnly : request)
                   : Response::Cancelled;
}

// ReportInitSkeleton, step by step.
Level ModuleReport::init() {
  if (ErrorManager* e = activeErrors()) e->SetProcedureName(name_);
  progress_->originalRequest = requests().globalRequest;
  Level lvl = progress_->Init();
  if (lvl != Level::Benign) return lvl;
  progress_->errors = activeErrors();
  if (!decl_.bindAfterOpen) bind(binder_);
  kwd().proceso = name_;
  dict::glo().fecha = today();
  dict::glo().hora = clockTime();
  if (Level l = initDevice(); l != Level::Benign) return l;
  switchPrinter();
  report::printerSettings().copies = kwd().ncopias > 0 ? kwd().ncopias : 1;
  requests().globalRequest = Request::None;
  requests().globalResponse = Response::None;
  if (moduleLoaded()) progress_->AddItem(moduleTranslator());
  kwd().proceso = name_;
  if (Level l = checkRights(); l != Level::Benign) return l;
  if (Level l = openTables(); l != Level::Benign) return l;
  if (decl_.bindAfterOpen) bind(binder_);
  if (Level l = prepare(); l != Level::Benign) return l;
  if (Level l = openProgress(); l != Level::Benign) return l;
  return initProcess();
}

Level ModuleReport::initDevice() {
  output::OutputDevice current{destination(), baseName(), kwd().ncopias > 0 ? kwd().ncopias : 1,
                               kwd().genprint.str()};
  if (current.destination.empty()) current.destination = "Pantalla";
  auto chosen = output::oGetDev(current);
  if (!chosen) {
    requests().globalRequest = Request::Change;
  } else if (charCount(chosen->baseFile) > decltype(ServiceGlobals::tmpfile)::size) {
    // Cut to its width the name would send the outputs to another file.
    tell("El nombre del archivo de salida tiene más de 60 caracteres");
    return Level::Fatal;
  } else {
    kwd().destino = chosen->destination;
    kwd().tmpfile = chosen->baseFile;
    kwd().ncopias = static_cast<std::int16_t>(chosen->copies);
    kwd().genprint = chosen->printer;
  }
  if (requests().globalRequest == Request::Change || clip(kwd().proceso.str()).empty())
    return Level::Fatal;
  return Level::Benign;
}

void ModuleReport::switchPrinter() {
  // Exactly "Disco": other spellings do not print to the file.
  if (destination() != "Disco") return;
  printerGuard_.emplace();  // the printer is set back when the run ends
  auto& p = report::printerSettings();
  kwd().savprinter = p.deviceName;
  p.deviceName = kwd().genprint.str();
  p.printToFile = true;
  p.printFileName = baseName();
}

Level ModuleReport::checkRights() {
  if (!decl_.rightsCheck) return Level::Benign;
  if (oVerifi(clip(kwd().usuario.str()), clip(kwd().aplicacion.str()), name_) == 0)
    return Level::Fatal;
  rightsSum_ = static_cast<std::uint8_t>(kwd().a_adi + kwd().a_mod + kwd().a_bor + kwd().a_veronly);
  return Level::Benign;
}

Level ModuleReport::openTables() {
  try {
    for (const auto& t : decl_.relations) {
      dict::fileOf(t).open();
      openedRelations_.push_back(t);
    }
  } catch (const data::DataError& e) {
    progress_->filesOpened = true;
    if (ErrorManager* m = activeErrors())
      return m->ThrowFile(TableError::Open,
                          openedRelations_.size() < decl_.relations.size()
                              ? decl_.relations[openedRelations_.size()]
                              : std::string(),
                          data::messageFor(e));
    tell(data::messageFor(e));
    return Level::Fatal;
  }
  progress_->filesOpened = true;
  return Level::Benign;
}

Level ModuleReport::openProgress() {
  Window& w = progress_->window();
  progress_->Open(w);
  progressOpened(w);
  w.alert(keys::kAltF11);
  if (decl_.rightsCheck && !decl_.helpKeyOnly) w.alert(keys::kAltF12);
  if (!outputs_->openFile()) return Level::Fatal;
  if (IniManager* ini = activeIniManager()) ini->Fetch(name_, w);
  w.setTimer(kTickHundredths);
  return Level::Benign;
}

// The record source, the process over it and the report engine.
Level ModuleReport::initProcess() {
  try {
    makeSource();
    process_ = std::make_unique<Process>(*source_, *this);
    process_->setProgress(progress_.get());
    WindowDriver* driver = currentDriver();
    if (decl_.recordsPerTick > 0)
      process_->setRecordsPerStep(decl_.recordsPerTick);
    else if (driver && !driver->timedTicks())
      process_->setRecordsPerStep(kScriptedTickRecords);
    else
      process_->setTimeSlice(std::chrono::milliseconds(kTickSlice));
    if (decl_.stepper && decl_.stepperKey) {
      auto limit = [](const report::Getter& g) { return g ? clip(g().toText()) : std::string(); };
      stepper_ = std::make_unique<report::StringStepper>(decl_.stepperKey, limit(decl_.stepperLow),
                                                         limit(decl_.stepperHigh));
      process_->setStepper(stepper_.get());
    }
    progress_->setProcess(process_.get());
    progress_->window().setText("?PROGRESS:USERSTRING", "");
    if (data::ViewManager* v = source_->view()) {
      const CriteriaStep criteria({decl_.useOrder, decl_.orderSuffix, decl_.filter, decl_.order});
      if (Level l = criteria.apply(*v, binder_, [this](const std::string& t) { tell(t); });
          l != Level::Benign)
        return l;
    }
    report::ReportLayout layout = decl_.layout ? decl_.layout() : report::ReportLayout{};
    appearance(layout);
    openReport(layout);
    manager_ = std::make_unique<report::ReportManager>(std::move(layout), outputs_->pageSink());
    manager_->open();
    source_->open();
  } catch (const data::DataError& e) {
    if (ErrorManager* m = activeErrors())
      m->ThrowView(name_, data::messageFor(e));
    else
      tell(data::messageFor(e));
    return Level::Fatal;
  } catch (const report::ReportError& e) {
    tell(e.what());
    return Level::Fatal;
  }
  return Level::Benign;
}

const data::Cursor* ModuleReport::ownRow() const {
  const auto* own = dynamic_cast<const OwnRecordSource*>(source_.get());
  return own ? own->row() : nullptr;
}

// A framework view under the calling window's criteria, the report's own
// statement over the logo row, or rows of the report's own making.
void ModuleReport::makeSource() {
  if (decl_.own) {
    source_ = std::make_unique<OwnRecordSource>(
        dict::database(), decl_.own, [this] { return ownStatement(); }, [this] { afterOwnRows(); });
    return;
  }
  if (decl_.source) {
    source_ = std::make_unique<MadeRecordSource>(decl_.source());
    return;
  }
  if (!decl_.view.primary) throw RuntimeError("El reporte " + name_ + " no tiene vista");
  source_ = std::make_unique<ViewRecordSource>(dict::database(), decl_.view, unit().joins);
}

// ReportAppearance: the logo, the user's font and the orientation.
void ModuleReport::appearance(report::ReportLayout& layout) {
  // The site's logo when the settings name one that is there; otherwise the
  // layout's own, which is the module's logo wherever the layout names no
  // file at hand.
  if (report::Control* c = layout.findControl(decl_.logoControl)) {
    const std::string logo = clip(kwd().logo.str());
    std::error_code ec;
    if (!logo.empty() && std::filesystem::is_regular_file(logo, ec))
      c->text = logo;
    else if (c->text.empty() || !std::filesystem::is_regular_file(c->text, ec))
      c->text = defaultLogoFile().string();
  }
  if (kwd().slcfont != 0) {
    report::Font f = layout.font;
    if (!clip(kwd().typeface.str()).empty()) f.face = clip(kwd().typeface.str());
    if (kwd().fontsize > 0) f.points = kwd().fontsize;
    f.color = static_cast<std::uint32_t>(kwd().fontcolor) & 0xFFFFFF;
    // The style is the suite's weight (700 bold) plus 0x1000 italic, 0x2000 underline.
    f.bold = (kwd().fontstyle & 0xFFF) >= 700;
    f.italic = (kwd().fontstyle & 0x1000) != 0;
    f.underline = (kwd().fontstyle & 0x2000) != 0;
    report::applyFont(layout, f);
  }
  if (kwd().landscape != 0) layout.landscape = true;
}

void ModuleReport::pageBreakAfterWhenSalto(report::ReportLayout& layout, std::string_view band) {
  if (glo().salto != 1) return;
  if (report::Band* b = layout.findBand(band)) b->pageAfter = true;
}

report::TakeResult ModuleReport::takeRecord() {
  print();
  return report::TakeResult::Ok;
}

void ModuleReport::print(std::string_view detailName) {
  if (detailName.empty()) {
    manager_->print();
    // The export is told which band it was, by its name.
    const auto& details = std::as_const(*manager_).layout().details;
    outputs_->preview().detailPrinted(details.empty() ? std::string_view() : details.front().name);
    return;
  }
  manager_->print(detailName);
  outputs_->preview().detailPrinted(detailName);
}

// The per-record hook: the record steps, the record routine, then the
// comma-separated line.
report::TakeResult ModuleReport::hook() {
  for (const RecordStep& step : decl_.recordSteps) {
    if (!step()) {
      ++refused_;
      return report::TakeResult::Filtered;
    }
  }
  report::TakeResult r = takeRecord();
  if (outputs_->writesFile()) {
    if (auto line = fileLine())
      if (!outputs_->addLine(*line)) process_->cancel();
  }
  return r;
}

void ModuleReport::addFileLine(const report::FileLine& line) {
  if (outputs_->writesFile() && !outputs_->addLine(line)) process_->cancel();
}

Level ModuleReport::windowEvent(const Event& e) {
  if (e.kind == EventKind::AlertKey && e.key == keys::kAltF11) {
    showProcedureHelp(name_);
  }
  return Level::Benign;
}

// ReportAskPreview: completed and cancelled runs alike give their pages to
// the mail bundle and close the comma-separated file; only a completed run
// shows the preview.
void ModuleReport::askPreview(bool completed) {
  if (completed)
    manager_->endReport();
  else
    manager_->endCancelled();
  outputs_->end(completed, [this] {
    // The open report's layout is read, not changed: the const view.
    return decl_.geometry.empty() ? report::geometryLine(std::as_const(*manager_).layout()) : decl_.geometry;
  });
}

// The report side of ProcedureKill.
void ModuleReport::kill() {
  // A run stopped after the ".kwt" was made (a bad filter, a view that cannot
  // be read) has not reached AskPreview: it did not finish, so its file goes
  // rather than stay open, or stay to pass for a finished one.
  if (outputs_) outputs_->discardFile();
  if (progress_ && progress_->filesOpened) {
    for (const auto& t : openedRelations_) {
      try {
        dict::fileOf(t).close();
      } catch (const data::DataError&) {
      }
    }
    openedRelations_.clear();
  }
  if (progress_ && progress_->opened())
    if (IniManager* ini = activeIniManager()) ini->Update(name_, progress_->window());
  if (source_) source_->close();
  if (progress_) progress_->Kill();
  if (ErrorManager* e = activeErrors()) e->SetProcedureName();
  printerGuard_.reset();
}

}  // namespace qaru::reports
