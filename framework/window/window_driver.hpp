#pragma once
// The interface between the window model and whatever shows windows: the
// script driver for tests and automation, the Qt driver for a person.
//
// Contract, for implementers:
//  - Windows are modal and nested on one thread. A WindowManager calls
//    windowOpened when it opens its window (the window becomes the top one)
//    and windowClosed when it closes it (also while an exception unwinds:
//    windowClosed must not throw). Windows close in reverse order of opening.
//  - nextEvent(top) is called by the event loop of the top window only. It
//    waits until something happens to that window and returns it as an
//    Event, usually through Window::typeInto / press / highlight / keyPress,
//    which apply the input to the model (and throw WindowError when a person
//    could not do it: a hidden control, a value a list does not offer).
//    A window whose timer() is non-zero must get Timer events while nothing
//    else happens. The driver redraws from the model (Window::setObserver
//    tells it what changed).
//  - pollEvent(top) is one pass of the loop from inside a long handler: it
//    returns an event that is ready now, or nullopt, without waiting.
//  - message(box) shows a message box modally over the top window and
//    returns the button pressed (one of box.buttons).
//  - scriptedAnswer(verb) lets a dialog of another layer (the output-device
//    dialog, the preview) ask for its answer without knowing the driver: a
//    scripted driver returns the next step's arguments (and fails when the
//    next step is not that verb); an interactive driver returns nullopt and
//    the layer shows its own dialog.
//  - timedTicks() says whether Timer events come with time (a person's
//    screen: a tick may work for its time slice) or as steps of a script
//    (each tick does a fixed amount, so `wait N` means the same anywhere).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/window/event.hpp"
#include "framework/window/message_box.hpp"

namespace qaru {

class Window;

class WindowDriver {
 public:
  virtual ~WindowDriver() = default;
  virtual void windowOpened(Window& w) = 0;
  virtual void windowClosed(Window& w) noexcept = 0;
  virtual Event nextEvent(Window& top) = 0;
  virtual std::optional<Event> pollEvent(Window& top) = 0;
  virtual int message(const MessageBox& box) = 0;
  virtual std::optional<std::vector<std::string>> scriptedAnswer(std::string_view /*verb*/) {
    return std::nullopt;
  }
  virtual bool timedTicks() const { return true; }
  // A file name chosen in the system's file dialog, starting at `start`;
  // nullopt when the person gave up (a driver without one has none).
  virtual std::optional<std::string> chooseFile(const std::string& /*caption*/,
                                                const std::string& /*start*/) {
    return std::nullopt;
  }
};

// The driver of the calling thread (nullptr when none).
WindowDriver* currentDriver();
void setCurrentDriver(WindowDriver* d);

// Installs a driver for the thread while it lives and restores the previous one.
class DriverScope {
 public:
  explicit DriverScope(WindowDriver& d) : previous_(currentDriver()) { setCurrentDriver(&d); }
  ~DriverScope() { setCurrentDriver(previous_); }
  DriverScope(const DriverScope&) = delete;
  DriverScope& operator=(const DriverScope&) = delete;

 private:
  WindowDriver* previous_;
};

}  // namespace qaru
