#pragma once
// The main window of a session with a person: the module's menus on a menu
// bar. Procedures run from it open their own windows through the driver.
#include <QMainWindow>
#include <vector>

#include "framework/qt/backend.hpp"

namespace qaru::qt {

class FrameWindow : public QMainWindow {
 public:
  FrameWindow(const std::string& title, const std::vector<MenuCommand>& commands, QWidget* parent = nullptr);
  // The action of a command by its text without "&" marks (nullptr: none).
  QAction* command(const std::string& text) const;

 private:
  std::vector<MenuCommand> commands_;
};

}  // namespace qaru::qt
