#pragma once
// The driver that runs windows from a script (see script.hpp for the steps).
// Steps are matched in order against what the procedures do; anything the
// script does not answer, or answers differently, throws ScriptError with
// the script line, the step and what happened instead. Nothing is guessed:
// a window still waiting when the script ends is an error, never closed
// silently. Every window's texts are recorded in a transcript.
//
//   ScriptDriver script;                       // or ScriptDriver::fromFile(path)
//   script.window("Zebo:WinInfCol").set("?GLO:INFORME", "COL01").press("?OkButton")
//         .message("No Indico Clasificacion", "OK");
//   DriverScope scope(script);
//   runTheProcedure();
//   script.finish();                           // throws if steps are left over
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/window/script.hpp"
#include "framework/window/window.hpp"
#include "framework/window/window_driver.hpp"

namespace qaru {

struct TranscriptEntry {
  enum class Kind { Opened, Shown, Action, Message, Closed };
  Kind kind = Kind::Opened;
  std::string window;   // procedure name of the window concerned (the top one for messages)
  std::string text;     // caption (Opened), step (Action), message text (Message)
  std::string caption;  // Message: the box's caption
  std::string answer;   // Message: the button the script pressed
  // Shown / Closed: each visible control's use name and what it showed.
  std::vector<std::pair<std::string, std::string>> controls;
};

class ScriptDriver : public WindowDriver {
 public:
  ScriptDriver() = default;
  static ScriptDriver fromText(std::string_view text, const std::string& source = "guion");
  // Throws ScriptError when the file cannot be read.
  static ScriptDriver fromFile(const std::filesystem::path& file);

  // The same steps from C++; each returns the driver to chain.
  ScriptDriver& window(std::string procedureName);
  ScriptDriver& set(std::string control, std::string value);
  ScriptDriver& press(std::string control);
  ScriptDriver& select(std::string control, int row);
  ScriptDriver& key(std::string keyName);
  ScriptDriver& cancel();
  ScriptDriver& wait(int timerEvents);
  ScriptDriver& message(std::string text, std::string button);
  ScriptDriver& step(std::string verb, std::vector<std::string> args);

  // Steps other layers answer (device, preview). When such a step comes up
  // while a window waits for an event, its handler runs and the step is
  // consumed. A layer that shows its own dialog may instead take the step
  // itself with expectStep.
  using StepHandler = std::function<void(const ScriptStep&, Window* top)>;
  void onStep(const std::string& verb, StepHandler handler) {
    handlers_[verb] = std::move(handler);
  }
  // Consumes the next step, which must have this verb; otherwise throws
  // ScriptError saying what was expected.
  ScriptStep expectStep(std::string_view verb);
  const ScriptStep* peek() const { return pos_ < steps_.size() ? &steps_[pos_] : nullptr; }

  // After the procedure returned: throws when windows are open or steps are left.
  void finish();
  bool done() const { return pos_ == steps_.size() && stack_.empty(); }

  const std::vector<TranscriptEntry>& transcript() const { return transcript_; }
  std::string transcriptText() const;
  // What a control of a window showed when the window last waited or closed; "" if never.
  std::string shown(std::string_view window, std::string_view control) const;
  std::vector<std::string> messages() const;
  // Windows opened so far, in order.
  std::vector<std::string> windowsOpened() const;

  // WindowDriver
  void windowOpened(Window& w) override;
  void windowClosed(Window& w) noexcept override;
  Event nextEvent(Window& top) override;
  std::optional<Event> pollEvent(Window& top) override;
  int message(const MessageBox& box) override;
  // expectStep(verb).args
  std::optional<std::vector<std::string>> scriptedAnswer(std::string_view verb) override;
  bool timedTicks() const override { return false; }

  // Timer events given in a row, while the script waits for something else
  // and the window shows no change, before the wait counts as hung.
  static constexpr int kMaxIdleTicks = 100000;

 private:
  [[noreturn]] void fail(const ScriptStep* s, const std::string& what) const;
  Event perform(const ScriptStep& s, Window& top);
  Event waitTick(const ScriptStep& s, Window& top);
  void snapshot(TranscriptEntry::Kind kind, Window& w);
  bool isAction(const ScriptStep& s) const;
  std::string nextStepText() const;

  std::vector<ScriptStep> steps_;
  std::size_t pos_ = 0;
  std::vector<Window*> stack_;
  std::vector<Window*> shownOnce_;
  std::vector<TranscriptEntry> transcript_;
  std::map<std::string, StepHandler, std::less<>> handlers_;
  int idleTicks_ = 0;
  unsigned long lastChange_ = 0;
  // The wait step in progress: the window it counts on, what is left.
  struct Wait {
    Window* window = nullptr;
    std::string name;
    int left = 0;
    int given = 0;
    bool closed = false;
  } wait_;
};

}  // namespace qaru
