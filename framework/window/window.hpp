#pragma once
// The window model: a layout made live. It holds each control's state (text,
// what it shows, position, hidden, disabled, focus, list rows) and the
// bindings that tie controls to variables. Drivers read it to draw the
// window and write it when the user types; the window manager runs it.
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/window/binding.hpp"
#include "framework/window/control.hpp"
#include "framework/window/event.hpp"
#include "framework/window/row_source.hpp"

namespace qaru {

struct WindowLayout {
  std::string caption{};
  Rect at{};    // position and size in dialog units
  Font font{};  // the font of every control without its own
  bool systemMenu = true;
  bool resizable = false;
  bool modal = true;
  std::string icon{};
  std::vector<ControlDef> controls{};  // numbered 1..n in this order
};

// A control as it stands while the window lives.
struct Control {
  ControlDef def;
  int number = 0;    // 1..n, layout order
  int parent = 0;    // number of the holding sheet, tab, group or option
  std::string text;  // caption (prompt, button, check, tab...)
  Value contents;    // what it shows: an entry's value, the chosen entry, the check's value
  Rect at;
  bool hidden = false;
  bool disabled = false;
  bool readOnly = false;
  bool required = false;
  Binding use;
  std::vector<std::string> entries;  // drop lists
  std::vector<ListColumn> columns;   // lists
  const RowSource* rows = nullptr;   // lists
  int selectedRow = 0;               // lists: 1-based, 0 = none
  bool loaded = false;               // contents came from the variable or the user
};

// Something a control is named by: its number or its use name (any case).
struct ControlId {
  ControlId(int n) : number(n) {}
  ControlId(const char* s) : name(s) {}
  ControlId(std::string_view s) : name(s) {}
  ControlId(const std::string& s) : name(s) {}
  int number = 0;
  std::string name;
};

// Drivers that draw the window listen here to redraw what changed.
class WindowObserver {
 public:
  virtual ~WindowObserver() = default;
  // control 0: the window itself (caption, position, timer).
  virtual void changed(class Window& w, int control) = 0;
};

class Window {
 public:
  explicit Window(const WindowLayout& layout);
  Window(const WindowLayout& layout, std::vector<std::pair<std::string, Binding>> uses);
  // A window destroyed while open (its owner's members go before the
  // manager's base) closes itself on the driver first.
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const WindowLayout& layout() const { return layout_; }
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  // The procedure that runs the window ("Zebo:WinInfCol"); scripts name windows by it.
  const std::string& procedureName() const { return procedureName_; }
  void setProcedureName(std::string n) { procedureName_ = std::move(n); }
  Rect position() const { return at_; }
  void setPosition(Rect r);

  int count() const { return static_cast<int>(controls_.size()); }
  // 0 when the window has no control of that name.
  int find(std::string_view useName) const;
  // The control's number; throws WindowError naming window and control when there is none.
  int number(const ControlId& id) const;
  Control& control(const ControlId& id);
  const Control& control(const ControlId& id) const;
  std::vector<Control>& controls() { return controls_; }
  const std::vector<Control>& controls() const { return controls_; }

  void bind(const ControlId& id, Binding b);
  void setRows(const ControlId& list, const RowSource* rows);

  // Properties the window's procedures change.
  void hide(const ControlId& id);
  void unhide(const ControlId& id);
  void enable(const ControlId& id);
  void disable(const ControlId& id);
  void setReadOnly(const ControlId& id, bool on);
  void setRequired(const ControlId& id, bool on);
  void move(const ControlId& id, Rect r);
  void setText(const ControlId& id, std::string text);
  // Focus; a hidden or disabled control cannot take it. Queues a Selected event.
  void select(const ControlId& id);
  int focus() const { return focus_; }
  // Grows with every select: a driver moves the cursor only when the window's
  // code chose a control since it last looked, and otherwise leaves it where
  // the person put it.
  unsigned long focusSerial() const { return focusSerial_; }
  // Shown and usable: itself and every holder visible / enabled.
  bool visible(const ControlId& id) const;
  bool enabled(const ControlId& id) const;

  // Shows the bound variables again (all controls, or one).
  void display();
  void display(const ControlId& id);
  // Stores what the controls hold into their variables (all, or one).
  void update();
  void update(const ControlId& id);
  // The first required entry left blank, 0 when none.
  int firstMissingRequired() const;

  // Lists.
  void selectRow(const ControlId& list, int row);
  int selectedRow(const ControlId& list) const { return control(list).selectedRow; }
  std::size_t rowCount(const ControlId& list) const;
  // The cell as the column's picture shows it; row from 1.
  std::string cellText(const ControlId& list, int row, int column) const;

  // A check box is ticked; a radio is the option its group holds.
  bool checked(const ControlId& id) const;
  bool radioOn(const ControlId& id) const;
  // What the control shows, formatted as the user sees it.
  std::string shownText(const ControlId& id) const;

  // Input, as drivers deliver it. Each checks the control can take it and
  // throws WindowError with a Spanish text when it cannot; the returned
  // event is the one the window manager then handles.
  Event typeInto(const ControlId& id,
                 std::string_view text);  // entry, drop list, check, option, spin, list (by text)
  Event press(const ControlId& id);       // button, check (toggles), radio
  Event highlight(const ControlId& list, int row);  // a list row
  // What a key does: an alerted key gives AlertKey, Esc closes, Enter
  // presses the default button, Alt+letter presses the button, check box or
  // radio whose text marks that letter with "&". nullopt: nothing happens.
  std::optional<Event> keyPress(int key);
  // Sets what a control holds without an event (a progress bar's value).
  void setContents(const ControlId& id, Value v);

  // Keys the window reports as AlertKey events.
  void alert(int key) { alerted_.insert(key); }
  void unalert(int key) { alerted_.erase(key); }
  bool alerted(int key) const { return alerted_.count(key) != 0; }

  // Timer in hundredths of a second, 0 = none.
  void setTimer(int hundredths);
  int timer() const { return timer_; }

  // Events the window's own code posts (a key pushed for the user, a close).
  void post(Event e) { posted_.push_back(e); }
  bool takePosted(Event& e);
  void clearPosted() { posted_.clear(); }

  void setObserver(WindowObserver* o) { observer_ = o; }
  // Grows with every change of the model: a driver tells a window that works
  // (a progress bar moving) from one that waits in vain.
  unsigned long changeCount() const { return changes_; }
  std::string describe() const;  // "'Zebo:WinInfCol' (Parametros ...)" for messages

 private:
  void notify(int control);
  Control& checkUsable(const ControlId& id, const char* action);
  Value typedValue(const Control& c, std::string_view text, const std::string& who) const;
  void storeInto(Control& c);

  WindowLayout layout_;
  std::string caption_;
  std::string procedureName_;
  Rect at_;
  std::vector<Control> controls_;
  int focus_ = 0;
  unsigned long focusSerial_ = 0;
  int timer_ = 0;
  std::set<int> alerted_;
  std::deque<Event> posted_;
  WindowObserver* observer_ = nullptr;
  unsigned long changes_ = 0;
  friend class WindowManager;
  class WindowManager* manager_ = nullptr;  // the manager that has it open
};

}  // namespace qaru
