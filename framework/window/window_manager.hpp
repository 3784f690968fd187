#pragma once
// The window manager every window procedure derives from. Run() calls Init,
// then Ask (the event loop) when Init answered 0, then Kill, and returns the
// response. Derived classes override the operations below and call the base
// ("the framework's") version where the procedure does.
//
// Handlers answer a Level, Run a Response; what the caller asks is a
// Request (framework/window/status.hpp).
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "framework/window/event.hpp"
#include "framework/window/status.hpp"
#include "framework/window/window.hpp"
#include "framework/window/window_driver.hpp"

namespace qaru {

class WindowManager;
class Translator;
class ErrorManager;

// A part of a window that sees its events: a browse, a toolbar, a process.
class WindowComponent {
 public:
  virtual ~WindowComponent() = default;
  // After the manager's own handling of each event; a non-zero level is the event's level.
  virtual Level TakeEvent(WindowManager&, const Event&) { return Level::Benign; }
  virtual void Reset(bool /*force*/) {}
  virtual void Update() {}
  virtual void SetAlerts(Window&) {}
};

class WindowManager {
 public:
  explicit WindowManager(std::string procedureName = {});
  virtual ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  const std::string& procedureName() const { return procedureName_; }
  void setProcedureName(std::string n) { procedureName_ = std::move(n); }

  virtual Response Run();
  // A numbered lookup of the window; the framework runs none and answers cancelled.
  virtual Response Run(int number, Request request);
  virtual Level Init();
  virtual void Ask();
  virtual Level Kill();

  virtual Level TakeEvent();  // dispatches event(): field or window event, then the components
  virtual Level TakeFieldEvent();
  virtual Level TakeWindowEvent();
  virtual Level TakeAccepted();  // a registered close button sets its response and closes
  virtual Level TakeSelected();
  virtual Level TakeNewSelection();
  virtual Level TakeCloseEvent();  // ends the loop
  virtual Level TakeTimer();

  // Redisplays the window from its variables and resets the components.
  virtual void Reset(bool force = false);
  // Stores the controls into their variables.
  virtual void Update();
  // Opens the window on the thread's driver; the manager keeps a reference.
  virtual void Open(Window& w);
  virtual void SetAlerts();

  void AddItem(Translator& t) { translator_ = &t; }
  void AddItem(WindowComponent& c) { components_.push_back(&c); }
  // A button that closes the window with this response.
  void AddItem(const ControlId& button, Response response) {
    closeButtons_.emplace_back(button, response);
  }

  const Event& event() const { return event_; }
  int field() const { return event_.control; }
  Window* window() { return window_; }
  bool isOpen() const { return open_; }
  // The window was opened during this run (stays true after Kill closed it).
  bool opened() const { return opened_; }
  Response response() const { return response_; }
  // Sets the response and asks the window to close.
  void SetResponse(Response r);
  // Sets the response the window answers when it later closes on its own
  // (Esc, the close box), without closing it now.
  void keepResponse(Response r) { response_ = r; }
  void post(EventKind kind, int control = 0);
  // Pushes a key into the window's own key queue, as if the user pressed it.
  void pressKey(int key) { keys_.push_back(key); }
  // One pass of the event loop from inside a long handler: handles what is
  // ready now (posted events, pushed keys, what the driver has), no timers.
  void yield();
  bool closing() const { return closing_; }
  // The manager whose window is on top on the calling thread (nullptr when
  // none): code deep in a long run reaches its progress window through it.
  static WindowManager* current();

  // What the caller asked of this procedure (copied from the request global by Init).
  Request originalRequest = Request::None;
  int firstField = 0;
  bool filesOpened = false;
  ErrorManager* errors = nullptr;

 protected:
  WindowDriver& driver();
  Level dispatch(const Event& e);

 private:
  bool nextQueued(Event& e);
  void closeWindow() noexcept;
  friend class Window;
  void windowDestroyed() noexcept;

  std::string procedureName_;
  Window* window_ = nullptr;
  WindowDriver* driver_ = nullptr;
  Translator* translator_ = nullptr;
  std::vector<WindowComponent*> components_;
  std::vector<std::pair<ControlId, Response>> closeButtons_;
  std::deque<int> keys_;
  Event event_;
  Response response_ = Response::Cancelled;
  bool open_ = false;
  bool opened_ = false;
  bool closing_ = false;
  bool dead_ = false;
};

}  // namespace qaru
