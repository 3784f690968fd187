#pragma once
// The progress window of every report ("Generando Reportes..."): a bar, a
// text above it, the percentage below it and "Cancel". Its timer drives the
// record process, a few records a tick, so the window stays responsive and
// Cancel stops the run between two records.
#include <functional>
#include <string>

#include "framework/report/process.hpp"
#include "framework/window/window.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru::reports {

// Field numbers 1 to 4: ?PROGRESS:THERMOMETER, ?PROGRESS:USERSTRING,
// ?PROGRESS:PCTTEXT, ?PROGRESS:CANCEL.
WindowLayout progressWindowLayout(std::string caption = "Generando Reportes...");

// The per-control right of the progress window's Cancel under the report's
// procedure name: when the user's rights name "?Progress:Cancel", the button
// is hidden, or disabled when the right's code says so.
void applyProgressCancelRight(Window& progress, const std::string& procedure);

// The text line of the progress window on top of this thread (the record in
// hand, as the report names it); nothing when no window is open.
void showProgressText(const std::string& text);

class ProgressWindow : public WindowManager, public report::ProgressSink {
 public:
  explicit ProgressWindow(std::string procedureName, std::string caption = "Generando Reportes...");

  Window& window() { return window_; }
  // The process the timer drives; set before Ask.
  void setProcess(report::ProcessClass* process) { process_ = process; }
  // Window events other than the timer and Cancel (the report's hot keys).
  void setWindowEventHandler(std::function<Level(const Event&)> h) { onWindowEvent_ = std::move(h); }

  // The run ended by Cancel (or an error), not by the end of the records.
  bool cancelled() const { return cancelled_; }

  // ProgressSink
  void showProgress(int percent, const std::string& text) override;

  Level TakeAccepted() override;
  Level TakeTimer() override;
  Level TakeWindowEvent() override;
  Level TakeCloseEvent() override;

 private:
  void finish(bool cancelled);

  Window window_;
  std::int32_t thermometer_ = 0;
  report::ProcessClass* process_ = nullptr;
  std::function<Level(const Event&)> onWindowEvent_;
  bool cancelled_ = false;
  bool finished_ = false;
};

}  // namespace qaru::reports
