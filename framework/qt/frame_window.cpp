#include "framework/qt/frame_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QKeySequence>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <cctype>
#include <map>
#include <optional>

#include "framework/qt/qt_app.hpp"
#include "framework/window/keyboard_buffer.hpp"
#include "framework/window/keys.hpp"

namespace qaru::qt {

FrameWindow::FrameWindow(const std::string& title, const std::vector<MenuCommand>& commands, QWidget* parent)
    : QMainWindow(parent), commands_(commands) {
  setWindowTitle(QString::fromStdString(title));
  std::map<std::string, QMenu*> menus;
  for (const MenuCommand& command : commands_) {
    QMenu*& menu = menus[command.menu];
    if (menu == nullptr) menu = menuBar()->addMenu(QString::fromStdString(command.menu));
    if (command.text == "-") {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromStdString(command.text));
    auto run = command.action;
    connect(action, &QAction::triggered, this, [this, run] {
      if (!run) return;
      try {
        run();
      } catch (const std::exception& error) {
        // A procedure that fails leaves the menu usable; the person is told why.
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(error.what()));
      }
      // What the procedure left in the keyboard buffer comes back here, once
      // the menu that ran it has closed.
      QTimer::singleShot(0, this, [this] { takePushedKeys(); });
    });
  }
  statusBar();
  resize(800, 500);
}

void FrameWindow::takePushedKeys() {
  while (std::optional<int> key = keyboard::take()) {
    // The frame holds only its menu bar: Alt with a menu's underlined letter
    // opens that menu; other keys have nothing here to act on.
    const int letter = *key & 0xFF;
    if ((*key & ~0xFF) != keys::kAlt || !std::isalnum(letter)) continue;
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(std::toupper(letter))));
    for (QAction* menu : menuBar()->actions()) {
      if (menu->menu() == nullptr || QKeySequence::mnemonic(menu->text()) != wanted) continue;
      menuBar()->setActiveAction(menu);
      break;
    }
  }
}

QAction* FrameWindow::command(const std::string& text) const {
  const QString wanted = QString::fromStdString(text);
  for (QAction* menu : menuBar()->actions()) {
    if (menu->menu() == nullptr) continue;
    for (QAction* action : menu->menu()->actions()) {
      if (QString(action->text()).remove('&') == wanted) return action;
    }
  }
  return nullptr;
}

void runFrameWindow(const std::string& title, const std::vector<MenuCommand>& commands) {
  ensureApplication();
  FrameWindow window(title, commands);
  window.show();
  // The window closes by the person's hand; the loop ends with it.
  QEventLoop loop;
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  struct Watcher : QObject {
    QEventLoop* loop;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Close) loop->quit();
      return false;
    }
  } watcher;
  watcher.loop = &loop;
  window.installEventFilter(&watcher);
  loop.exec();
}

}  // namespace qaru::qt
