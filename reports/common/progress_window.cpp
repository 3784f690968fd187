/*
 * Runs a report's record process from window timer ticks and shows how far it has got. Each tick
 * calls one process step, and the outcome, whether completion, cancellation or an exception, ends
 * the window through finish. The close box takes its own path but sets the same finished_ and
 * cancelled_ flags, which keep later ticks from stepping the process again. The free functions
 * build the layout, set the text line and apply the user's right over the Cancel button.
 */
#include "reports/common/progress_window.hpp"

#include "frame/globals.hpp"
#include "framework/runtime/text.hpp"
#include "platform/services/system_services.hpp"

namespace qaru::reports {

void showProgressText(const std::string& text) {
  if (WindowManager* progress = WindowManager::current(); progress && progress->window())
    progress->window()->setText("?PROGRESS:USERSTRING", text);
}


WindowLayout progressWindowLayout(std::string caption) {
  WindowLayout l;
  l.caption = std::move(caption);
  l.at = {0, 0, 142, 59};
  l.controls = {
      ctl::progress("?PROGRESS:THERMOMETER", {15, 15, 111, 12}).range(0, 100),
      ctl::string("?PROGRESS:USERSTRING", "", {0, 3, 141, 10}),
      ctl::string("?PROGRESS:PCTTEXT", "", {0, 30, 141, 10}),
      ctl::button("?PROGRESS:CANCEL", "Cancel", {45, 42, 50, 15}),
  };
  return l;
}

void applyProgressCancelRight(Window& progress, const std::string& procedure) {
  const std::string application = clip(kwd().aplicacion.str());
  if (leerSpr(application, procedure) != "1") return;
  // The first character must be "1" for the right to apply, and the second picks the effect: "1D"
  // or "1d" disables the button, while "1" alone hides it.
  const std::string code =
      leerScc(application, procedure, "?Progress:Cancel", clip(kwd().grupo.str()));
  if (code.substr(0, 1) != "1") return;
  if (upper(code.substr(1, 1)) == "D")
    progress.disable("?PROGRESS:CANCEL");
  else
    progress.hide("?PROGRESS:CANCEL");
}

ProgressWindow::ProgressWindow(std::string procedureName, std::string caption)
    : WindowManager(std::move(procedureName)), window_(progressWindowLayout(std::move(caption))) {
  window_.bind("?PROGRESS:THERMOMETER", bind(thermometer_));
}

void ProgressWindow::showProgress(int percent, const std::string& text) {
  thermometer_ = percent;
  window_.setContents("?PROGRESS:THERMOMETER", Value(static_cast<double>(percent)));
  window_.setText("?PROGRESS:PCTTEXT", text);
}

void ProgressWindow::finish(bool cancelled) {
  // The first outcome stands: after Cancel, a later completion cannot turn the run into a
  // completed one.
  if (finished_) return;
  finished_ = true;
  cancelled_ = cancelled;
  window_.setTimer(0);
  SetResponse(cancelled ? Response::Cancelled : Response::Completed);
}

Level ProgressWindow::TakeAccepted() {
  if (event().control == window_.number("?PROGRESS:CANCEL")) {
    if (process_) process_->cancel();
    finish(true);
    return Level::Benign;
  }
  return WindowManager::TakeAccepted();
}

Level ProgressWindow::TakeTimer() {
  // A tick arriving after the end, or before setProcess, does no work.
  if (finished_ || !process_) return Level::Benign;
  report::ProcessState s;
  try {
    s = process_->step();
  } catch (...) {
    // Ending the window before rethrowing keeps a failed process from being stepped again by the
    // next tick.
    finish(true);
    throw;
  }
  if (s == report::ProcessState::Completed) finish(false);
  if (s == report::ProcessState::Cancelled) finish(true);
  return Level::Benign;
}

Level ProgressWindow::TakeWindowEvent() {
  // The base class goes first; the report's handler sees an event only when the base answers
  // Benign, and never sees timer events.
  Level lvl = WindowManager::TakeWindowEvent();
  if (lvl != Level::Benign) return lvl;
  if (onWindowEvent_ && event().kind != EventKind::Timer) return onWindowEvent_(event());
  return Level::Benign;
}

Level ProgressWindow::TakeCloseEvent() {
  // The close box is Cancel while the records are still being read.
  if (!finished_) {
    // Skipped once finished_ is set, so closing after a completed run does not mark it cancelled.
    if (process_) process_->cancel();
    finished_ = true;
    cancelled_ = true;
    window_.setTimer(0);
  }
  return WindowManager::TakeCloseEvent();
}

}  // namespace qaru::reports
