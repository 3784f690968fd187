#pragma once
// Drives real windows from a test: the steps run from the event loops the
// windows themselves run, so a test clicks through nested modal windows the
// way a person would, one step after the other.
#include <gtest/gtest.h>

#include <QTimer>
#include <deque>
#include <functional>

#include "framework/qt/qt_window_driver.hpp"
#include "framework/qt/window_view.hpp"

namespace qaru::qt::test {

// Runs one step each time the event loop is idle, so the window manager
// handles what a step did before the next one looks. A step that answers
// false is tried again (a button clicked by its mnemonic animates first).
// Should a step go wrong and leave windows open, the watchdog closes them so
// the test fails instead of hanging.
class Steps {
 public:
  using Step = std::function<bool()>;
  explicit Steps(QtWindowDriver& driver) { start(driver); }
  Steps& then(Step s) { steps_.push_back(std::move(s)); return *this; }
  bool done() const { return steps_.empty(); }

 private:
  void start(QtWindowDriver& driver) {
    timer_.setInterval(15);
    QObject::connect(&timer_, &QTimer::timeout, [this, &driver] {
      if (steps_.empty() || ++tries_ > 200) {
        if (++idle_ > 200) {
          ADD_FAILURE() << "windows still open after the last step";
          for (WindowView* view : driver.views()) view->queueEvent({EventKind::CloseWindow, 0, 0});
        }
        return;
      }
      if (steps_.front()()) {
        steps_.pop_front();
        tries_ = 0;
      }
    });
    timer_.start();
  }
  std::deque<Step> steps_;
  QTimer timer_;
  int idle_ = 0, tries_ = 0;
};

}  // namespace qaru::qt::test
