/*
 * Runs a window from its ParameterWindowDef: Init checks the right, opens tables and window and
 * applies the control rights, the event methods route hot keys and lookup fields, and Kill undoes
 * what Init did. Rights take two forms here: a zero rightsSum_ turns numbered runs into view-only
 * ones, while hiddenByRights_ remembers controls hidden one by one. tablesOpened_ tells Kill
 * whether tables are left to close, because Init can stop before or during their opening.
 */
#include "frame/parameter_window.hpp"

#include <cstdlib>

#include "frame/module_objects.hpp"
#include "frame/procedure_help.hpp"
#include "frame/sibling_lookup.hpp"
#include "platform/services/system_services.hpp"
#include "framework/data/connection.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/keyboard_buffer.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/message_box.hpp"
#include "framework/window/window_error.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru {
namespace {

// The rights mode read as a number: its leading digits, 0 when none.
// The rights mode is one character: a longer answer is read by its first
// ("10" is mode 1, as the suite's one-character field would hold it).
int modeNumber(const std::string& mode) {
  return std::atoi(leftChars(mode, 1).c_str());
}

// Null while the module is not loaded, so calls through the result are guarded by a null test.
ErrorManager* errorsOrNull() {
  return moduleLoaded() ? activeErrors() : nullptr;
}

}  // namespace

std::string securityQuestion(const std::string& procedureName) {
  return "Define Seguridad en QARU| para el Procedimiento :| ? " + procedureName;
}

std::string securityCaption() {
  return "QARU" + std::string(" VERSION ") + kwd().cnfopcion.clipped();
}

namespace {
// Called from the constructor's initializer list, so a definition without a layout throws before
// window_ is built instead of dereferencing null.
const WindowLayout& layoutOf(const ParameterWindowDef& setup) {
  if (!setup.layout) throw WindowError("La ventana de " + setup.procedureName + " no tiene diseño");
  return *setup.layout;
}
}  // namespace

// The base reads setup before decl_ takes it over by move, and window_ is built from decl_. This
// relies on decl_ being declared before window_ in the class.
ParameterWindow::ParameterWindow(ParameterWindowDef setup)
    : WindowManager(setup.procedureName),
      decl_(std::move(setup)),
      window_(layoutOf(decl_), decl_.uses),
      controlNames_(&services::controlNameDef()),
      fieldNames_(&services::fieldNameDef()) {}

ParameterWindow::~ParameterWindow() = default;

Level ParameterWindow::Init() {
  const std::string& name = decl_.procedureName;
  if (ErrorManager* e = errorsOrNull()) e->SetProcedureName(name);
  // Saved before globalRequest is reset below; the rules for code 2 and Run still need the request
  // the window was opened with.
  originalRequest = requests().globalRequest;
  if (Level l = WindowManager::Init(); l != Level::Benign) return l;
  firstField = decl_.firstField.empty() ? 1 : window_.number(decl_.firstField);
  errors = errorsOrNull();
  requests().globalRequest = Request::None;
  requests().globalResponse = Response::None;
  if (moduleLoaded()) AddItem(moduleTranslator());
  kwd().proceso = name;
  ServiceGlobals& k = kwd();
  // Stands before openTables and Open, so a refused user leaves no table or window open.
  if (oVerifi(k.usuario.str(), k.aplicacion.clipped(), name) == 0) return Level::Fatal;
  rightsSum_ = static_cast<std::uint8_t>(k.a_adi + k.a_mod + k.a_bor + k.a_veronly);
  for (const auto& [button, resp] : decl_.closeButtons) AddItem(button, resp);
  if (Level l = openTables(); l != Level::Benign) return l;
  Open(window_);
  setUp();
  window_.alert(keys::kAltF12);
  emptyHookRoutine();
  // Runs after setUp, so a control that setUp shows or enables still ends up as the rights demand.
  applyControlRights();
  window_.alert(keys::kAltF11);
  if (moduleLoaded()) activeIniManager()->Fetch(name, window_);
  SetAlerts();
  return Level::Benign;
}

// A table that cannot be opened is told through the error manager with the
// procedure's name, and the ones opened before it are closed again: the
// window then ends as without the right, and Kill has nothing to close.
Level ParameterWindow::openTables() {
  // Counts the tables opened so far and so also indexes the one that failed. With three tables and
  // a failure on the second, opened is 1: table 0 is closed and table 1 is reported.
  std::size_t opened = 0;
  try {
    for (; opened < decl_.tables.size(); ++opened) dict::fileOf(decl_.tables[opened]).open();
  } catch (const data::DataError& e) {
    for (std::size_t i = 0; i < opened; ++i) dict::fileOf(decl_.tables[i]).close();
    ErrorManager* m = errorsOrNull();
    // With no error manager to report to, the caller gets the original exception, after the
    // earlier tables have been closed.
    if (!m) throw;
    m->ThrowFile(TableError::Open, decl_.tables[opened], data::messageFor(e));
    return Level::Fatal;
  }
  tablesOpened_ = true;
  filesOpened = true;
  return Level::Benign;
}

// Rebuilds both lists from empty, so a repeated call does not double their entries.
void ParameterWindow::applyControlRights() {
  controlNames_.free();
  hiddenByRights_.clear();
  rightsMode_ = leerSpr(kwd().aplicacion.clipped(), decl_.procedureName);
  const bool perControl = modeNumber(rightsMode_) == 1;
  for (const std::string& control : decl_.rightsControls) {
    controlNames_.buffer().nombrecontrol = control;
    controlNames_.add();
    // The names are collected in every mode because askSecurity hands the list to kwd045; only
    // mode 1 goes on to ask for a code per control.
    if (!perControl) continue;
    std::string code =
        leerScc(kwd().aplicacion.clipped(), decl_.procedureName, control, kwd().grupo.clipped());
    applyControlRule(control, code);
  }
}

// A code starting with 1 disables the control when ver is D in either case and otherwise hides it.
// A code starting with 2 disables it only if the window was opened for Change and ver is not
// blank. Any other code leaves the control as it is.
void ParameterWindow::applyControlRule(const std::string& control, const std::string& code) {
  const std::string noEjec = leftChars(code, 1);
  const std::string ver = midChars(code, 1, 1);
  if (window_.find(control) == 0) return;  // a name the layout does not have changes nothing
  if (noEjec == "1") {
    if (upper(ver) == "D") {
      window_.disable(control);
    } else {
      window_.hide(control);
      hiddenByRights_.push_back(window_.number(control));
    }
  } else if (noEjec == "2") {
    if (originalRequest == Request::Change && !clip(upper(ver)).empty())
      window_.disable(control);
  }
}

bool ParameterWindow::hiddenByRights(const ControlId& id) const {
  // Compares resolved control numbers, the form in which applyControlRule stored them.
  const int n = window_.number(id);
  for (int h : hiddenByRights_)
    if (h == n) return true;
  return false;
}

void ParameterWindow::Ask() {
  askDefaults();
  WindowManager::Ask();
}

// The short form answers with the base result. The full form ignores that result, answers
// Cancelled for a window opened as ViewOnly, and otherwise runs the first lookup registered under
// the number and answers with the globalResponse it leaves.
Response ParameterWindow::Run(int number, Request request) {
  if (rightsSum_ == 0) request = Request::ViewOnly;
  if (!decl_.fullLookupRun) return WindowManager::Run(number, request);
  WindowManager::Run(number, request);
  if (originalRequest == Request::ViewOnly) return Response::Cancelled;
  requests().globalRequest = request;
  for (const auto& [n, lookup] : decl_.lookups)
    if (n == number && lookup) {
      lookup();
      break;
    }
  return requests().globalResponse;
}

Level ParameterWindow::TakeAccepted() {
  Level l = WindowManager::TakeAccepted();
  for (const LookupFieldDef& f : decl_.lookupFields) {
    // An empty optional means the control belongs to another field, so the search goes on. Notify
    // ends the event before the window's own takeAccepted hook sees it; Benign stops the search
    // but still reaches the hook, with the base level.
    if (auto handled = takeLookupField(*this, f)) {
      if (*handled == Level::Notify) return Level::Notify;
      break;
    }
  }
  return takeAccepted(l);
}

Level ParameterWindow::TakeWindowEvent() {
  Level l = WindowManager::TakeWindowEvent();
  if (event().kind != EventKind::AlertKey) return l;
  if (event().key == keys::kAltF11) {
    showProcedureHelp(decl_.procedureName);
  } else if (event().key == keys::kAltF12) {
    // Declining the question or lacking the right ends the event with Notify; after the editor has
    // run, the base level is returned.
    if (askSecurity() != Level::Benign) return Level::Notify;
  }
  return l;
}

Level ParameterWindow::askSecurity() {
  MessageBox box{.text = securityQuestion(decl_.procedureName),
                 .caption = securityCaption(),
                 .icon = MessageIcon::Asterisk,
                 .buttons = buttons::kYes | buttons::kCancel,
                 .defaultButton = buttons::kCancel,
                 .style = 2};
  if (message(box) != buttons::kYes) return Level::Notify;
  // Set again because another ParameterWindow run from this one writes its own name there in Init.
  kwd().proceso = decl_.procedureName;
  ServiceGlobals& k = kwd();
  // The editor has a right of its own, checked apart from the right to this window.
  if (oVerifi(k.usuario.str(), k.aplicacion.clipped(), "KWD045") == 0) return Level::Notify;
  kwd045(controlNames_, fieldNames_);
  return Level::Benign;
}

Level ParameterWindow::Kill() {
  if (Level l = WindowManager::Kill(); l != Level::Benign) return l;
  if (tablesOpened_) {
    for (const std::string& t : decl_.tables) dict::fileOf(t).close();
    tablesOpened_ = false;
    filesOpened = false;
  }
  // A window that Init never opened has no position to save.
  if (opened() && moduleLoaded()) activeIniManager()->Update(decl_.procedureName, window_);
  if (decl_.keyAtClose != 0) keyboard::push(decl_.keyAtClose);
  if (ErrorManager* e = errorsOrNull()) e->SetProcedureName();
  return Level::Benign;
}

}  // namespace qaru
