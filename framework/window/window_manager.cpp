#include "framework/window/window_manager.hpp"

#include <algorithm>

#include "framework/window/translator.hpp"
#include "framework/window/window_error.hpp"

namespace qaru {

namespace {
// The managers with an open window on this thread, the top one last.
thread_local std::vector<WindowManager*> openManagers;
}  // namespace

WindowManager* WindowManager::current() {
  return openManagers.empty() ? nullptr : openManagers.back();
}

WindowManager::WindowManager(std::string procedureName)
    : procedureName_(std::move(procedureName)) {}

// A window still open unlinks itself through windowDestroyed(); one already
// closed was unlinked by closeWindow(). Either way the manager must not touch
// window_ here: a derived manager's window member is gone by now.
WindowManager::~WindowManager() { closeWindow(); }

void WindowManager::closeWindow() noexcept {
  if (!open_) return;
  open_ = false;
  window_->manager_ = nullptr;
  openManagers.erase(std::remove(openManagers.begin(), openManagers.end(), this),
                     openManagers.end());
  if (driver_) driver_->windowClosed(*window_);
}

void WindowManager::windowDestroyed() noexcept {
  closeWindow();
  window_ = nullptr;
}

WindowDriver& WindowManager::driver() {
  if (!driver_) {
    driver_ = currentDriver();
    if (!driver_)
      throw WindowError("No hay un controlador de ventanas para abrir la ventana de " +
                        procedureName_);
  }
  return *driver_;
}

int WindowManager::Run() {
  int lvl = Init();
  if (lvl == level::kBenign) Ask();
  Kill();
  return response_;
}

int WindowManager::Run(int, int) {
  return response::kCancelled;
}

int WindowManager::Init() {
  response_ = response::kCancelled;
  closing_ = false;
  dead_ = false;
  opened_ = false;
  keys_.clear();
  return level::kBenign;
}

void WindowManager::Ask() {
  if (!open_) return;
  window_->display();
  while (!closing_) {
    Event e;
    if (!nextQueued(e)) e = driver().nextEvent(*window_);
    if (dispatch(e) == level::kFatal) break;
  }
}

bool WindowManager::nextQueued(Event& e) {
  if (window_->takePosted(e)) return true;
  while (!keys_.empty()) {
    int k = keys_.front();
    keys_.pop_front();
    if (auto ev = window_->keyPress(k)) {
      e = *ev;
      return true;
    }
  }
  return false;
}

int WindowManager::dispatch(const Event& e) {
  Event saved = event_;
  event_ = e;
  int lvl = TakeEvent();
  event_ = saved;
  return lvl;
}

void WindowManager::yield() {
  if (!open_) return;
  Event e;
  while (!closing_ && nextQueued(e))
    if (e.kind != EventKind::Timer) dispatch(e);
  while (!closing_) {
    auto ready = driver().pollEvent(*window_);
    if (!ready) break;
    if (ready->kind != EventKind::Timer) dispatch(*ready);
    while (!closing_ && nextQueued(e))
      if (e.kind != EventKind::Timer) dispatch(e);
  }
}

int WindowManager::Kill() {
  if (dead_) return level::kNotify;
  dead_ = true;
  closeWindow();
  return level::kBenign;
}

int WindowManager::TakeEvent() {
  int lvl = event_.isFieldEvent() ? TakeFieldEvent() : TakeWindowEvent();
  if (lvl != level::kBenign) return lvl;
  for (WindowComponent* c : components_) {
    int l = c->TakeEvent(*this, event_);
    if (l != level::kBenign) return l;
  }
  return level::kBenign;
}

int WindowManager::TakeFieldEvent() {
  switch (event_.kind) {
    case EventKind::Accepted:
      return TakeAccepted();
    case EventKind::Selected:
      return TakeSelected();
    case EventKind::NewSelection:
      return TakeNewSelection();
    default:
      return level::kBenign;
  }
}

int WindowManager::TakeWindowEvent() {
  switch (event_.kind) {
    case EventKind::CloseWindow:
      return TakeCloseEvent();
    case EventKind::Timer:
      return TakeTimer();
    default:
      return level::kBenign;
  }
}

int WindowManager::TakeAccepted() {
  if (!window_) return level::kBenign;
  for (auto& [button, resp] : closeButtons_)
    if (window_->number(button) == event_.control) {
      SetResponse(resp);
      break;
    }
  return level::kBenign;
}

int WindowManager::TakeSelected() {
  return level::kBenign;
}
int WindowManager::TakeNewSelection() {
  return level::kBenign;
}
int WindowManager::TakeTimer() {
  return level::kBenign;
}

int WindowManager::TakeCloseEvent() {
  closing_ = true;
  return level::kBenign;
}

void WindowManager::SetResponse(int r) {
  response_ = r;
  post(EventKind::CloseWindow);
}

void WindowManager::post(EventKind kind, int control) {
  if (window_) window_->post({kind, control, 0});
}

void WindowManager::Reset(bool force) {
  if (window_ && open_) window_->display();
  for (WindowComponent* c : components_) c->Reset(force);
}

void WindowManager::Update() {
  if (window_ && open_) window_->update();
  for (WindowComponent* c : components_) c->Update();
}

void WindowManager::Open(Window& w) {
  if (open_) throw WindowError("La ventana de " + procedureName_ + " ya está abierta");
  window_ = &w;
  if (w.procedureName().empty()) w.setProcedureName(procedureName_);
  if (translator_) translator_->TranslateWindow(w);
  w.clearPosted();
  driver().windowOpened(w);
  w.manager_ = this;
  openManagers.push_back(this);
  open_ = true;
  opened_ = true;
  w.post({EventKind::OpenWindow, 0, 0});
  if (firstField) w.select(firstField);
}

void WindowManager::SetAlerts() {
  if (!window_) return;
  for (WindowComponent* c : components_) c->SetAlerts(*window_);
}

}  // namespace qaru
