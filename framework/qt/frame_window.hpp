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
  // Acts on the keys a procedure pushed into the keyboard buffer (run after
  // each menu command): Alt with a menu's mnemonic opens that menu.
  void takePushedKeys();

 private:
  std::vector<MenuCommand> commands_;
};

}  // namespace qaru::qt
