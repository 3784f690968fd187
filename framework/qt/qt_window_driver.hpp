#pragma once
// The window driver for a person: every window model the managers open is
// shown as a real window, modal over the one below it, and what the person
// does comes back as the window's events. Each window's event loop is a
// nested Qt event loop on the calling thread.
//
// The header is free of Qt, so the host can make one without seeing Qt.
//
//   qaru::qt::QtWindowDriver driver;          // creates the application if needed
//   qaru::DriverScope scope(driver);          // the thread's driver while it lives
//   ... run window procedures ...
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/window/window_driver.hpp"

namespace qaru::qt {

class WindowView;

class QtWindowDriver : public WindowDriver {
 public:
  QtWindowDriver();
  ~QtWindowDriver() override;

  // Folders searched, in order, for the icons and images layouts name by
  // file ("cancelar.ico"); a name that is a path of its own is used as it is.
  void addImageFolder(const std::string& folder);
  std::string findImage(const std::string& name) const;  // "" when there is none

  void windowOpened(Window& w) override;
  void windowClosed(Window& w) noexcept override;
  Event nextEvent(Window& top) override;
  std::optional<Event> pollEvent(Window& top) override;
  int message(const MessageBox& box) override;
  std::optional<std::string> chooseFile(const std::string& caption, const std::string& start) override;

  // The real window of an open window model (nullptr when it is not open).
  WindowView* viewOf(const Window& w) const;
  // The open windows, the one below first.
  const std::vector<WindowView*>& views() const { return views_; }

 private:
  std::vector<WindowView*> views_;
  std::vector<std::string> imageFolders_;
};

}  // namespace qaru::qt
