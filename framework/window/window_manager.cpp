/*
 * Runs a window's life: Init() resets the run's state, Open() links window, driver and manager,
 * Ask() loops over events, and Kill() unlinks them. Each event goes through dispatch() to the
 * virtual Take handlers and then to the components. Closing is itself an event: SetResponse()
 * posts CloseWindow, and TakeCloseEvent() sets the closing_ flag that stops the loop. A per-thread
 * stack of open managers lets current() find the top one.
 */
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

// Clearing open_ first makes a second call harmless, so Kill(), the destructor and
// windowDestroyed() can all come here. window_ stays set, as the window object may outlive its
// closing.
void WindowManager::closeWindow() noexcept {
  if (!open_) return;
  open_ = false;
  window_->manager_ = nullptr;
  openManagers.erase(std::remove(openManagers.begin(), openManagers.end(), this),
                     openManagers.end());
  if (driver_) driver_->windowClosed(*window_);
}

// closeWindow() still uses window_, so the pointer is cleared only afterwards.
void WindowManager::windowDestroyed() noexcept {
  closeWindow();
  window_ = nullptr;
}

// Looked up on first use and then kept, so opening, events and closing all go to the same driver
// even if the thread's current one changes meanwhile.
WindowDriver& WindowManager::driver() {
  if (!driver_) {
    driver_ = currentDriver();
    if (!driver_)
      throw WindowError("No hay un controlador de ventanas para abrir la ventana de " +
                        procedureName_);
  }
  return *driver_;
}

// Kill() runs even when Init() refuses, which closes a window that Init() had already opened.
Response WindowManager::Run() {
  Level lvl = Init();
  if (lvl == Level::Benign) Ask();
  Kill();
  return response_;
}

Response WindowManager::Run(int, Request) {
  return Response::Cancelled;
}

Level WindowManager::Init() {
  response_ = Response::Cancelled;
  closing_ = false;
  dead_ = false;
  opened_ = false;
  keys_.clear();
  return Level::Benign;
}

// What the window or its code queued goes before new input; the driver is asked, and may wait,
// only when both queues are empty. Of the levels, only Fatal ends the loop.
void WindowManager::Ask() {
  if (!open_) return;
  window_->display();
  while (!closing_) {
    Event e;
    if (!nextQueued(e)) e = driver().nextEvent(*window_);
    if (dispatch(e) == Level::Fatal) break;
  }
}

// Posted events come before pushed keys. A key that produces no event is dropped and the next one
// tried.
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

// Handlers may call yield(), which dispatches other events inside this one; restoring event_ gives
// the outer handler its own event() back.
Level WindowManager::dispatch(const Event& e) {
  Event saved = event_;
  event_ = e;
  Level lvl = TakeEvent();
  event_ = saved;
  return lvl;
}

// Drains the queues, then alternates between one driver event and whatever it queued. Timer events
// are taken but discarded, so a long handler started by a tick is not entered again by the next.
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

// Answers Benign once per run; a repeated call gets Notify until Init() clears dead_.
Level WindowManager::Kill() {
  if (dead_) return Level::Notify;
  dead_ = true;
  closeWindow();
  return Level::Benign;
}

// Components see the event only if the manager's own handler answers Benign, and the first
// component with another level stops the rest.
Level WindowManager::TakeEvent() {
  Level lvl = event_.isFieldEvent() ? TakeFieldEvent() : TakeWindowEvent();
  if (lvl != Level::Benign) return lvl;
  for (WindowComponent* c : components_) {
    Level l = c->TakeEvent(*this, event_);
    if (l != Level::Benign) return l;
  }
  return Level::Benign;
}

Level WindowManager::TakeFieldEvent() {
  switch (event_.kind) {
    case EventKind::Accepted:
      return TakeAccepted();
    case EventKind::Selected:
      return TakeSelected();
    case EventKind::NewSelection:
      return TakeNewSelection();
    default:
      return Level::Benign;
  }
}

Level WindowManager::TakeWindowEvent() {
  switch (event_.kind) {
    case EventKind::CloseWindow:
      return TakeCloseEvent();
    case EventKind::Timer:
      return TakeTimer();
    default:
      return Level::Benign;
  }
}

// Buttons may be registered by name, so each is resolved to its number before comparing. The first
// match wins.
Level WindowManager::TakeAccepted() {
  if (!window_) return Level::Benign;
  for (auto& [button, resp] : closeButtons_)
    if (window_->number(button) == event_.control) {
      SetResponse(resp);
      break;
    }
  return Level::Benign;
}

Level WindowManager::TakeSelected() {
  return Level::Benign;
}
Level WindowManager::TakeNewSelection() {
  return Level::Benign;
}
Level WindowManager::TakeTimer() {
  return Level::Benign;
}

Level WindowManager::TakeCloseEvent() {
  closing_ = true;
  return Level::Benign;
}

// The window closes only when the posted event reaches TakeCloseEvent(), so the current handler
// finishes and events posted earlier are handled first.
void WindowManager::SetResponse(Response r) {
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
  // A CloseWindow left from an earlier run would end the new loop at once.
  w.clearPosted();
  driver().windowOpened(w);
  w.manager_ = this;
  openManagers.push_back(this);
  // Set only after windowOpened() returns: if that throws, closeWindow() has nothing to undo.
  open_ = true;
  opened_ = true;
  // Posted before select() queues its Selected event, so handlers see the opening first.
  w.post({EventKind::OpenWindow, 0, 0});
  if (firstField) w.select(firstField);
}

void WindowManager::SetAlerts() {
  if (!window_) return;
  for (WindowComponent* c : components_) c->SetAlerts(*window_);
}

}  // namespace qaru
