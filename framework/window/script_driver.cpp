/*
 * Plays the user for a window program: each time a window asks for an event, the next script step
 * decides which one it gets. A single position in the step list is shared by window events,
 * message boxes and steps taken by other layers, so everything has to happen in the script's
 * order. Open windows are kept on a stack whose last entry is the active one. Steps that wait for
 * something let timer events through while the window has a timer, and fail at once when it has
 * none. Openings, actions, messages and visible texts go into a transcript that can be read after
 * the run; finish belongs after the procedure has returned.
 */
#include "framework/window/script_driver.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "framework/runtime/text.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/window_error.hpp"

namespace qaru {

namespace {
// A window without a procedure name is known by its caption, in the transcript as in errors.
std::string nameOf(const Window& w) {
  return w.procedureName().empty() ? w.caption() : w.procedureName();
}
}  // namespace

ScriptDriver ScriptDriver::fromText(std::string_view text, const std::string& source) {
  ScriptDriver d;
  d.steps_ = parseScript(text, source);
  return d;
}

ScriptDriver ScriptDriver::fromFile(const std::filesystem::path& file) {
  // A folder opens as a stream that reads nothing: it would run as an empty script.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) throw ScriptError("El guion " + file.string() + " es una carpeta, no un archivo");
  // Read in binary, so line ends arrive as they are stored; the parser takes a carriage return as
  // a blank.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError("No se pudo leer el guion " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ScriptError("No se pudo leer el guion " + file.string());
  return fromText(text.str(), file.string());
}

ScriptDriver& ScriptDriver::step(std::string verb, std::vector<std::string> args) {
  // Steps built in C++ have no line, so their place in the list counts as one: the third step
  // reports itself as guion:3.
  steps_.push_back(
      makeStep(std::move(verb), std::move(args), "guion", static_cast<int>(steps_.size()) + 1));
  return *this;
}
ScriptDriver& ScriptDriver::window(std::string procedureName) {
  return step("window", {std::move(procedureName)});
}
ScriptDriver& ScriptDriver::set(std::string control, std::string value) {
  return step("set", {std::move(control), std::move(value)});
}
ScriptDriver& ScriptDriver::press(std::string control) {
  return step("press", {std::move(control)});
}
ScriptDriver& ScriptDriver::select(std::string control, int row) {
  return step("select", {std::move(control), std::to_string(row)});
}
ScriptDriver& ScriptDriver::key(std::string keyName) {
  return step("key", {std::move(keyName)});
}
ScriptDriver& ScriptDriver::cancel() {
  return step("cancel", {});
}
ScriptDriver& ScriptDriver::wait(int timerEvents) {
  return step("wait", {std::to_string(timerEvents)});
}
ScriptDriver& ScriptDriver::message(std::string text, std::string button) {
  return step("message", {std::move(text), std::move(button)});
}

// s is null when no step is to blame, as when the script has run out.
void ScriptDriver::fail(const ScriptStep* s, const std::string& what) const {
  throw ScriptError(s ? s->where() + ": " + what : "Guion: " + what);
}

std::string ScriptDriver::nextStepText() const {
  return pos_ < steps_.size() ? steps_[pos_].where() : "fin del guion";
}

// Steps that become an event for the active window. The other verbs are met by something that
// happens or are answered elsewhere.
bool ScriptDriver::isAction(const ScriptStep& s) const {
  return s.verb == "set" || s.verb == "press" || s.verb == "select" || s.verb == "key" ||
         s.verb == "cancel";
}

// Records the window's visible controls with their texts at this moment; hidden ones are left out,
// so shown finds nothing for them in this entry.
void ScriptDriver::snapshot(TranscriptEntry::Kind kind, Window& w) {
  TranscriptEntry e;
  e.kind = kind;
  e.window = nameOf(w);
  e.text = w.caption();
  for (const Control& c : w.controls())
    if (w.visible(c.number)) e.controls.emplace_back(c.def.useName, w.shownText(c.number));
  transcript_.push_back(std::move(e));
}

void ScriptDriver::windowOpened(Window& w) {
  // From here on this is the window allowed to ask for events, until it closes or another opens
  // above it.
  stack_.push_back(&w);
  TranscriptEntry e;
  e.kind = TranscriptEntry::Kind::Opened;
  e.window = nameOf(w);
  e.text = w.caption();
  transcript_.push_back(std::move(e));
  // "window NAME" is satisfied by the opening itself, so a window that does
  // its work and closes without waiting for the user still matches it.
  if (pos_ < steps_.size() && steps_[pos_].verb == "window" &&
      equalTextNoCase(steps_[pos_].args[0], w.procedureName())) {
    ++pos_;
    idleTicks_ = 0;
  }
}

void ScriptDriver::windowClosed(Window& w) noexcept {
  try {
    snapshot(TranscriptEntry::Kind::Closed, w);
  } catch (...) {
    // The transcript is a record only; closing must go on.
  }
  // The name and the count given are kept after the window has gone, so that waitTick or finish
  // can tell how far the wait came.
  if (wait_.window == &w) {
    wait_.window = nullptr;
    wait_.closed = true;
  }
  stack_.erase(std::remove(stack_.begin(), stack_.end(), &w), stack_.end());
  // A later window may be created at the same address; left in this list, it would miss its first
  // snapshot.
  shownOnce_.erase(std::remove(shownOnce_.begin(), shownOnce_.end(), &w), shownOnce_.end());
}

// Turns an action step into the event its window gets. The callers have already moved past the
// step.
Event ScriptDriver::perform(const ScriptStep& s, Window& top) {
  idleTicks_ = 0;
  TranscriptEntry e;
  e.kind = TranscriptEntry::Kind::Action;
  e.window = nameOf(top);
  e.text = s.text();
  // Recorded before it is tried, so the transcript also shows an action that fails.
  transcript_.push_back(std::move(e));
  try {
    if (s.verb == "set") return top.typeInto(s.args[0], s.args[1]);
    if (s.verb == "press") return top.press(s.args[0]);
    if (s.verb == "select") return top.highlight(s.args[0], std::stoi(s.args[1]));
    if (s.verb == "cancel") return {EventKind::CloseWindow, 0, 0};
    // The other action verbs have returned by now, so this is a key step. No event means that the
    // window does not react to that key.
    auto ev = top.keyPress(s.key);
    if (!ev)
      fail(&s, "la tecla " + keys::keyName(s.key) + " no hace nada en la ventana '" + nameOf(top) +
                   "'");
    return *ev;
  } catch (const ScriptError&) {
    // An error from fail already names its step and goes on as it is; a plain WindowError gets the
    // step put in front below.
    throw;
  } catch (const WindowError& err) {
    fail(&s, err.what());
  }
}

// One timer event of a wait step; the step is done when its count is.
Event ScriptDriver::waitTick(const ScriptStep& s, Window& top) {
  const int wanted = std::stoi(s.args[0]);
  // Checked before the window pointer, which is null both before a wait and after its window
  // closed. Without this order the count would start afresh on the window underneath.
  if (wait_.closed)
    fail(&s, "la ventana '" + wait_.name + "' se cerró tras " + std::to_string(wait_.given) +
                 " de " + std::to_string(wanted) + " eventos del temporizador");
  if (!wait_.window) {
    if (top.timer() <= 0)
      fail(&s,
           "la ventana '" + nameOf(top) + "' no tiene temporizador: no hay eventos que esperar");
    // The window is remembered because the events must all go to the same one; another window on
    // top before the count is done is an error.
    wait_ = Wait{&top, nameOf(top), wanted, 0, false};
  } else if (wait_.window != &top) {
    fail(&s, "se abrió la ventana '" + nameOf(top) + "' mientras se esperaba en la ventana '" +
                 wait_.name + "'");
  }
  idleTicks_ = 0;
  ++wait_.given;
  // The last event is still delivered after the step is done: with "wait 3" left goes 2, 1, 0 over
  // three calls, and each returns a timer event.
  if (--wait_.left == 0) {
    // Cleared for the next wait step, which would otherwise carry on with this one's finished
    // count and never reach 0 again.
    wait_ = Wait{};
    ++pos_;
  }
  return {EventKind::Timer, 0, 0};
}

// Loops over steps that give no event, such as a window name or a handled step, until one yields
// an event or fails.
Event ScriptDriver::nextEvent(Window& top) {
  if (stack_.empty() || stack_.back() != &top)
    throw ScriptError("Guion: la ventana '" + nameOf(top) +
                      "' pide un evento sin ser la ventana activa");
  // The first time a window waits its texts are recorded before any action, which gives the state
  // it opened with.
  if (std::find(shownOnce_.begin(), shownOnce_.end(), &top) == shownOnce_.end()) {
    shownOnce_.push_back(&top);
    snapshot(TranscriptEntry::Kind::Shown, top);
  }
  // Lets one timer event pass while the script waits for something else. A changed window starts
  // the count again, so long work that shows progress is not taken for hung; without changes
  // 100000 events pass and the next one fails.
  auto tick = [&](const ScriptStep* s) -> Event {
    if (top.changeCount() != lastChange_) {
      lastChange_ = top.changeCount();
      idleTicks_ = 0;
    }
    if (++idleTicks_ > kMaxIdleTicks)
      fail(s, "la ventana '" + nameOf(top) + "' sigue con su temporizador y el paso nunca llega");
    return {EventKind::Timer, 0, 0};
  };
  while (true) {
    if (pos_ >= steps_.size()) {
      // With the script at its end, a window with a timer may still close by itself, so it goes on
      // for now.
      if (top.timer() > 0) return tick(nullptr);
      fail(nullptr, "el guion terminó y la ventana '" + nameOf(top) +
                        "' sigue abierta esperando una acción");
    }
    const ScriptStep& s = steps_[pos_];
    if (s.verb == "window") {
      // Reached when the window was already open, for instance on return from one above it. It
      // gets a second snapshot, as its texts may have changed meanwhile.
      if (equalTextNoCase(s.args[0], top.procedureName())) {
        ++pos_;
        idleTicks_ = 0;
        snapshot(TranscriptEntry::Kind::Shown, top);
        continue;
      }
      // The timer's work may still open the awaited window.
      if (top.timer() > 0) return tick(&s);
      // Only the wording differs: a window that is open but covered is told apart from one that
      // did not open.
      for (Window* below : stack_)
        if (below != &top && equalTextNoCase(s.args[0], below->procedureName()))
          fail(&s, "se esperaba la ventana '" + s.args[0] +
                       "', pero sigue abierta encima la ventana '" + nameOf(top) +
                       "', que espera una acción");
      fail(&s, "se esperaba la ventana '" + s.args[0] +
                   "', pero no se abrió: la ventana activa es '" + nameOf(top) + "'");
    }
    if (isAction(s)) {
      ++pos_;
      return perform(s, top);
    }
    if (s.verb == "wait") return waitTick(s, top);
    if (s.verb == "message") {
      // The box may still come out of the timer's work; without a timer nothing but an action
      // could bring it.
      if (top.timer() > 0) return tick(&s);
      fail(&s, "se esperaba el mensaje \"" + s.args[0] + "\", pero no apareció: la ventana '" +
                   nameOf(top) + "' espera una acción");
    }
    auto h = handlers_.find(s.verb);
    if (h != handlers_.end()) {
      // Moved on before the call, so a handler that looks at the script sees the step after its
      // own.
      ++pos_;
      idleTicks_ = 0;
      h->second(s, &top);
      continue;
    }
    // A step without a handler may still be taken through expectStep by a layer that the timer's
    // work brings up.
    if (top.timer() > 0) return tick(&s);
    fail(&s, "nadie atiende el paso '" + s.verb + "' y la ventana '" + nameOf(top) +
                 "' espera una acción");
  }
}

// Gives an action if one is next and nothing otherwise. Unlike nextEvent it lets no timer events
// pass and does not fail for a script that has ended or waits for something else, so a busy window
// can ask at any time.
std::optional<Event> ScriptDriver::pollEvent(Window& top) {
  while (pos_ < steps_.size() && !stack_.empty() && stack_.back() == &top) {
    const ScriptStep& s = steps_[pos_];
    if (s.verb == "window" && equalTextNoCase(s.args[0], top.procedureName())) {
      ++pos_;
      continue;
    }
    if (!isAction(s)) return std::nullopt;
    ++pos_;
    return perform(s, top);
  }
  return std::nullopt;
}

// Answers a message box with the next step, which must be a message with exactly this text, letter
// case and blanks included.
int ScriptDriver::message(const MessageBox& box) {
  TranscriptEntry e;
  e.kind = TranscriptEntry::Kind::Message;
  e.window = stack_.empty() ? std::string() : nameOf(*stack_.back());
  e.text = box.text;
  e.caption = box.caption;
  // Recorded before the checks, so a message the script did not expect is in the transcript too,
  // with an empty answer.
  transcript_.push_back(e);
  std::string shownText = "\"" + box.text + "\"";
  if (pos_ >= steps_.size())
    fail(nullptr, "apareció el mensaje " + shownText + " y el guion ya terminó");
  const ScriptStep& s = steps_[pos_];
  if (s.verb != "message")
    fail(&s, "apareció el mensaje " + shownText + ", que el guion no responde");
  if (s.args[0] != box.text)
    fail(&s, "se esperaba el mensaje \"" + s.args[0] + "\", pero apareció " + shownText);
  int button = buttonFromName(s.args[1]);
  // box.buttons holds one bit for each button offered, so the scripted one must be among them.
  if (!(box.buttons & button))
    fail(&s, "el mensaje " + shownText + " no ofrece el botón " + s.args[1] + " (ofrece " +
                 buttonNames(box.buttons) + ")");
  ++pos_;
  idleTicks_ = 0;
  // Nothing has been recorded since the push above, so the last entry is still this message.
  transcript_.back().answer = buttonName(button);
  return button;
}

// Takes the next step for a layer that answers it itself. The step comes back as a copy, and its
// use is recorded as an action even when no window is open.
ScriptStep ScriptDriver::expectStep(std::string_view verb) {
  if (pos_ >= steps_.size())
    fail(nullptr, "se esperaba un paso '" + std::string(verb) + "' y el guion ya terminó");
  const ScriptStep& s = steps_[pos_];
  if (s.verb != verb) fail(&s, "se esperaba un paso '" + std::string(verb) + "'");
  ++pos_;
  idleTicks_ = 0;
  TranscriptEntry e;
  e.kind = TranscriptEntry::Kind::Action;
  e.window = stack_.empty() ? std::string() : nameOf(*stack_.back());
  e.text = s.text();
  transcript_.push_back(std::move(e));
  return s;
}

// A missing or different step throws in expectStep, so the result here holds a value whenever the
// call returns.
std::optional<std::vector<std::string>> ScriptDriver::scriptedAnswer(std::string_view verb) {
  return expectStep(verb).args;
}

// Open windows are reported before leftover steps, since a window still open is often the reason
// why steps are left.
void ScriptDriver::finish() {
  if (!stack_.empty()) {
    std::string names;
    for (Window* w : stack_) names += (names.empty() ? "'" : ", '") + nameOf(*w) + "'";
    fail(nullptr, "quedan ventanas abiertas: " + names);
  }
  if (pos_ < steps_.size()) {
    const ScriptStep& s = steps_[pos_];
    if (s.verb == "window") fail(&s, "la ventana '" + s.args[0] + "' nunca se abrió");
    if (s.verb == "message") fail(&s, "el mensaje \"" + s.args[0] + "\" nunca apareció");
    if (s.verb == "wait" && wait_.closed)
      fail(&s, "la ventana '" + wait_.name + "' se cerró tras " + std::to_string(wait_.given) +
                   " de " + s.args[0] + " eventos del temporizador");
    fail(&s, "el guion tiene pasos que no se cumplieron");
  }
}

// Writes the transcript as text, one line for each entry; snapshots add an indented line for each
// control.
std::string ScriptDriver::transcriptText() const {
  std::string out;
  for (const TranscriptEntry& e : transcript_) {
    switch (e.kind) {
      case TranscriptEntry::Kind::Opened:
        out += "abre " + e.window + " \"" + e.text + "\"\n";
        break;
      case TranscriptEntry::Kind::Shown:
      case TranscriptEntry::Kind::Closed:
        out += (e.kind == TranscriptEntry::Kind::Shown ? "muestra " : "cierra ") + e.window + "\n";
        for (const auto& [name, text] : e.controls) out += "  " + name + " = " + text + "\n";
        break;
      case TranscriptEntry::Kind::Action:
        out += "  > " + e.text + "\n";
        break;
      case TranscriptEntry::Kind::Message:
        out += "mensaje \"" + e.text + "\" [" + e.caption + "] -> " + e.answer + "\n";
        break;
    }
  }
  return out;
}

std::string ScriptDriver::shown(std::string_view window, std::string_view control) const {
  // Searched from the end, so the latest snapshot of the window decides. If the control was hidden
  // in it the answer is empty, even when an earlier snapshot had a text.
  for (auto it = transcript_.rbegin(); it != transcript_.rend(); ++it) {
    if (!equalTextNoCase(it->window, window)) continue;
    if (it->kind != TranscriptEntry::Kind::Shown && it->kind != TranscriptEntry::Kind::Closed)
      continue;
    for (const auto& [name, text] : it->controls)
      if (equalTextNoCase(name, control)) return text;
    return "";
  }
  return "";
}

// Lists the texts in the order the boxes appeared, including one that made the script fail.
std::vector<std::string> ScriptDriver::messages() const {
  std::vector<std::string> out;
  for (const TranscriptEntry& e : transcript_)
    if (e.kind == TranscriptEntry::Kind::Message) out.push_back(e.text);
  return out;
}

// A window opened twice is listed twice.
std::vector<std::string> ScriptDriver::windowsOpened() const {
  std::vector<std::string> out;
  for (const TranscriptEntry& e : transcript_)
    if (e.kind == TranscriptEntry::Kind::Opened) out.push_back(e.window);
  return out;
}

}  // namespace qaru
