/*
 * Keeps the state of one window and its controls, which are numbered from 1 in layout order.
 * Values move both ways through bindings: display() copies variables into the controls' contents,
 * and user actions change the contents, which storeInto() copies back. Typing, pressing and
 * highlighting first pass checkUsable() and return the event for the caller to handle, while
 * select() queues its event for takePosted(). Changes that affect what is shown go through
 * notify(), which counts them and tells the observer.
 */
#include "framework/window/window.hpp"

#include <cctype>

#include "framework/runtime/picture.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/keys.hpp"
#include "framework/window/window_error.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru {

namespace {
// Only these kinds write back to their variable. Others, such as a string or a progress bar, may
// be bound but just show the value.
bool storesValue(ControlKind k) {
  switch (k) {
    case ControlKind::Entry:
    case ControlKind::DropList:
    case ControlKind::Check:
    case ControlKind::Option:
    case ControlKind::Spin:
    case ControlKind::List:
      return true;
    default:
      return false;
  }
}

// A radio's stored value: its own, or its caption without the "&" mark.
std::string radioValue(const Control& r) {
  if (!r.def.value.empty()) return r.def.value;
  std::string t;
  // The caption is the current one, so setText() on a radio without a value of its own also
  // changes what the group stores: "&Tope" gives "Tope".
  for (char ch : r.text)
    if (ch != '&') t.push_back(ch);
  return t;
}

// A drop list's entry against the value of its variable: a number matches
// an entry that spells it ("365" for 365.0), a text any letter case.
bool sameShown(const Value& a, std::string_view b) {
  std::string t = clip(b);
  // Only an entry that begins like a number is compared as one. Without this, a word could be read
  // as some number and match a variable by accident.
  bool numeric =
      !t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-' || t[0] == '.');
  if (a.isNumber()) return numeric && numberFromText(t) == a.toNumber();
  return equalTextNoCase(a.toText(), b);
}

// What a control shows under its picture, without the blanks that only
// align it in its box (a right-aligned number, a padded text).
std::string shownUnder(const Value& v, const std::string& picture) {
  std::string t = formatPicture(picture, v);
  if (picture.empty()) return t;
  std::size_t b = t.find_first_not_of(' ');
  // A text of nothing but blanks becomes empty; otherwise blanks are cut at both ends.
  return b == std::string::npos ? std::string() : clip(std::string_view(t).substr(b));
}

// Gives the letter after the "&" in upper case, as key codes hold it: "&Imprimir" gives 'I'. The
// answer is 0 when no letter is marked.
char acceleratorOf(const std::string& text) {
  // Written as i + 1 < size() because size() - 1 would wrap around on an empty text.
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '&' && text[i + 1] != '&')
      return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
  return 0;
}
}  // namespace

const char* eventKindName(EventKind k) {
  switch (k) {
    case EventKind::Accepted:
      return "Accepted";
    case EventKind::Selected:
      return "Selected";
    case EventKind::NewSelection:
      return "NewSelection";
    case EventKind::AlertKey:
      return "AlertKey";
    case EventKind::Timer:
      return "Timer";
    case EventKind::OpenWindow:
      return "OpenWindow";
    case EventKind::CloseWindow:
      return "CloseWindow";
  }
  // Reached only by a value that is none of the kinds above.
  return "?";
}

// Works in two passes: the first builds and numbers the controls, the second resolves holders by
// name. A control may therefore stand before its holder in the layout.
Window::Window(const WindowLayout& layout)
    : layout_(layout), caption_(layout.caption), at_(layout.at) {
  controls_.reserve(layout_.controls.size());
  for (const ControlDef& d : layout_.controls) {
    Control c;
    c.def = d;
    c.number = static_cast<int>(controls_.size()) + 1;
    // For a drop list the layout text is the set of entries, as in "365|360", so it is split below
    // and the control has no caption.
    c.text = d.kind == ControlKind::DropList ? std::string() : d.text;
    c.at = d.at;
    c.hidden = d.isHidden;
    c.disabled = d.isDisabled;
    c.readOnly = d.isReadOnly;
    c.required = d.isRequired;
    if (d.kind == ControlKind::DropList) c.entries = splitEntries(d.text);
    if (d.kind == ControlKind::List && !d.format.empty()) c.columns = parseListFormat(d.format);
    // An unmarked check holds its false value from the start, so it reads as unmarked before any
    // display.
    if (d.kind == ControlKind::Check) c.contents = Value(d.falseValue);
    try {
      // The parsed result is dropped; the call is made for its error, which is reported with the
      // names of the control and the window.
      if (!d.picture.empty()) Picture::parse(d.picture);
      for (const ListColumn& col : c.columns)
        if (!col.picture.empty()) Picture::parse(col.picture);
    } catch (const RuntimeError& e) {
      throw WindowError("El control " + d.useName + " de la ventana \"" + caption_ +
                        "\": " + e.what());
    }
    controls_.push_back(std::move(c));
  }
  for (Control& c : controls_) {
    if (c.def.parent.empty()) continue;
    c.parent = find(c.def.parent);
    // 0 is never a control's number, so it can stand for "not found" here and for "no holder" in
    // the parent field.
    if (c.parent == 0)
      throw WindowError("El control " + c.def.useName + " está dentro de " + c.def.parent +
                        ", que la ventana \"" + caption_ + "\" no tiene");
  }
}

Window::Window(const WindowLayout& layout, std::vector<std::pair<std::string, Binding>> uses)
    : Window(layout) {
  // Binding does not read the variable. Contents stay unloaded until display(), input or
  // setContents(). A name the window lacks throws.
  for (auto& [name, b] : uses) bind(name, std::move(b));
}

Window::~Window() {
  // A window destroyed while still open (a handler or a script step threw) is
  // closed from here, and what fed its lists may be gone already: members
  // declared after the window die before it. The close must not read them.
  for (Control& c : controls_) c.rows = nullptr;
  // Comes after the rows are cleared, since the manager may still touch the window while closing
  // it.
  if (manager_) manager_->windowDestroyed();
}

void Window::setCaption(std::string c) {
  caption_ = std::move(c);
  // 0 tells the observer that the window itself changed, not one of its controls.
  notify(0);
}

void Window::setPosition(Rect r) {
  at_ = r;
  notify(0);
}

// If two controls share a name, the first in the layout wins. Callers that cannot go on without
// the control use number(), which throws instead of giving 0.
int Window::find(std::string_view useName) const {
  for (const Control& c : controls_)
    if (equalTextNoCase(c.def.useName, useName)) return c.number;
  return 0;
}

std::string Window::describe() const {
  // The procedure name identifies a window better in a message than its caption, which can be
  // translated or changed.
  return "'" + (procedureName_.empty() ? caption_ : procedureName_) + "'";
}

// An id carries a name or a number, and the name wins if it is there. Numbers run from 1 to
// count(); anything else throws, so code that indexes with the result stays in range.
int Window::number(const ControlId& id) const {
  if (id.name.empty()) {
    if (id.number >= 1 && id.number <= count()) return id.number;
    throw WindowError("La ventana " + describe() + " no tiene el control número " +
                      std::to_string(id.number));
  }
  int n = find(id.name);
  if (n == 0) throw WindowError("La ventana " + describe() + " no tiene el control " + id.name);
  return n;
}

Control& Window::control(const ControlId& id) {
  return controls_[static_cast<std::size_t>(number(id) - 1)];
}
const Control& Window::control(const ControlId& id) const {
  return controls_[static_cast<std::size_t>(number(id) - 1)];
}

void Window::notify(int control) {
  // Counted even without an observer.
  ++changes_;
  if (observer_) observer_->changed(*this, control);
}

void Window::bind(const ControlId& id, Binding b) {
  control(id).use = std::move(b);
}

// Keeps only a pointer, so the source has to outlive its use here or be replaced first; null
// detaches it.
void Window::setRows(const ControlId& list, const RowSource* rows) {
  Control& c = control(list);
  c.rows = rows;
  // A shorter source pulls the selection back to its last row: row 5 of a source that now has 3
  // becomes 3, and an empty or null one gives 0, no row.
  if (c.selectedRow > static_cast<int>(rowCount(list)))
    c.selectedRow = static_cast<int>(rowCount(list));
  notify(c.number);
}

void Window::hide(const ControlId& id) {
  Control& c = control(id);
  c.hidden = true;
  // Gives up the focus if this control holds it; 0 means that no control has it.
  if (focus_ == c.number) focus_ = 0;
  notify(c.number);
}
void Window::unhide(const ControlId& id) {
  Control& c = control(id);
  c.hidden = false;
  notify(c.number);
}
void Window::enable(const ControlId& id) {
  Control& c = control(id);
  c.disabled = false;
  notify(c.number);
}
void Window::disable(const ControlId& id) {
  Control& c = control(id);
  c.disabled = true;
  if (focus_ == c.number) focus_ = 0;
  notify(c.number);
}
void Window::setReadOnly(const ControlId& id, bool on) {
  Control& c = control(id);
  c.readOnly = on;
  notify(c.number);
}
void Window::setRequired(const ControlId& id, bool on) {
  control(id).required = on;
}
void Window::move(const ControlId& id, Rect r) {
  Control& c = control(id);
  c.at = r;
  notify(c.number);
}
void Window::setText(const ControlId& id, std::string text) {
  Control& c = control(id);
  c.text = std::move(text);
  notify(c.number);
}
// Changes what is shown without touching a bound variable. As the control now counts as loaded, a
// later update() would store the value for the kinds that store one, and a display() would replace
// it with the variable's.
void Window::setContents(const ControlId& id, Value v) {
  Control& c = control(id);
  c.contents = std::move(v);
  c.loaded = true;
  notify(c.number);
}

void Window::select(const ControlId& id) {
  int n = number(id);
  // A control that cannot be used is passed over silently, with the focus left where it was. Input
  // methods throw in the same case.
  if (!visible(n) || !enabled(n)) return;
  focus_ = n;
  // Raised on each successful call, even when the control already had the focus, so a repeated
  // request can be told apart.
  ++focusSerial_;
  post({EventKind::Selected, n, 0});
  notify(n);
}

bool Window::visible(const ControlId& id) const {
  // Climbs from the control through its holders until parent is 0; one hidden holder hides all
  // that is inside it.
  for (int n = number(id); n != 0; n = controls_[static_cast<std::size_t>(n - 1)].parent)
    if (controls_[static_cast<std::size_t>(n - 1)].hidden) return false;
  return true;
}
bool Window::enabled(const ControlId& id) const {
  for (int n = number(id); n != 0; n = controls_[static_cast<std::size_t>(n - 1)].parent)
    if (controls_[static_cast<std::size_t>(n - 1)].disabled) return false;
  return true;
}

void Window::display() {
  for (Control& c : controls_) {
    if (c.use) {
      display(c.number);
    } else if (c.rows != nullptr) {
      notify(c.number);  // a list over a queue shows the queue as it is now
    }
  }
}

// Reads the variable into the control. Without a binding there is nothing to read and nothing is
// reported.
void Window::display(const ControlId& id) {
  Control& c = control(id);
  if (!c.use) return;
  Value v = c.use.get();
  if (c.def.kind == ControlKind::List) {
    // A list's variable holds the chosen row. Negative values become 0; a row past the end is
    // kept, and cellText() gives an empty text for it.
    int row = static_cast<int>(v.toNumber());
    c.selectedRow = row < 0 ? 0 : row;
  }
  c.contents = std::move(v);
  c.loaded = true;
  notify(c.number);
}

// The single way back from a control to its variable. Contents that were never loaded are skipped,
// since they would wipe the variable with a blank.
void Window::storeInto(Control& c) {
  if (!c.use || !c.loaded || !storesValue(c.def.kind)) return;
  // Selecting a row changes selectedRow and not contents, so the row number is what gets stored.
  if (c.def.kind == ControlKind::List)
    c.use.set(Value(c.selectedRow));
  else
    c.use.set(c.contents);
}

void Window::update() {
  for (Control& c : controls_) storeInto(c);
}
void Window::update(const ControlId& id) {
  storeInto(control(id));
}

// Gives the number of the first visible required entry left blank, or 0. It looks at contents and
// not at the variables, so display() must have run for values set in code to count.
int Window::firstMissingRequired() const {
  for (const Control& c : controls_)
    if (c.required && c.def.kind == ControlKind::Entry && visible(c.number) &&
        clip(c.contents.toText()).empty() && !(c.contents.isNumber() && c.contents.toNumber() != 0))
      return c.number;
  return 0;
}

std::size_t Window::rowCount(const ControlId& list) const {
  const Control& c = control(list);
  return c.rows ? c.rows->rowCount() : 0;
}

// Rows count from 1 and columns from 0. A row outside the source gives an empty text, and a column
// the format does not describe is shown without a picture.
std::string Window::cellText(const ControlId& list, int row, int column) const {
  const Control& c = control(list);
  if (!c.rows || row < 1 || static_cast<std::size_t>(row) > c.rows->rowCount()) return "";
  Value v = c.rows->cell(static_cast<std::size_t>(row - 1), static_cast<std::size_t>(column));
  std::string pic = static_cast<std::size_t>(column) < c.columns.size()
                        ? c.columns[static_cast<std::size_t>(column)].picture
                        : "";
  return shownUnder(v, pic);
}

// Brings the row into range instead of refusing it: 9 in a list of 3 becomes 3. It neither stores
// into the variable nor gives an event; highlight() does both and throws on a bad row.
void Window::selectRow(const ControlId& list, int row) {
  Control& c = control(list);
  int n = static_cast<int>(rowCount(list));
  c.selectedRow = row < 0 ? 0 : (row > n ? n : row);
  c.loaded = true;
  notify(c.number);
}

bool Window::checked(const ControlId& id) const {
  const Control& c = control(id);
  return c.def.kind == ControlKind::Check && equalText(c.contents.toText(), c.def.trueValue);
}

// A radio has no state of its own. It is on when its group's contents equal its value, and none is
// on before the group has been loaded.
bool Window::radioOn(const ControlId& id) const {
  const Control& r = control(id);
  if (r.def.kind != ControlKind::Radio || r.parent == 0) return false;
  const Control& group = controls_[static_cast<std::size_t>(r.parent - 1)];
  return group.loaded && equalTextNoCase(group.contents.toText(), radioValue(r));
}

std::string Window::shownText(const ControlId& id) const {
  const Control& c = control(id);
  switch (c.def.kind) {
    case ControlKind::Entry:
    case ControlKind::Spin:
      return shownUnder(c.contents, c.def.picture);
    case ControlKind::DropList:
      // Returns the entry as the layout spells it. When none matches, the raw value is shown, so 0
      // against a list of words gives "0".
      for (const std::string& e : c.entries)
        if (sameShown(c.contents, e)) return e;
      return c.contents.toText();
    case ControlKind::Check:
    case ControlKind::Option:
    case ControlKind::Progress:
      return c.contents.toText();
    case ControlKind::List:
      // A list is represented by the first column of its selected row.
      return c.selectedRow > 0 ? cellText(c.number, c.selectedRow, 0) : "";
    case ControlKind::String:
      return c.use ? shownUnder(c.contents, c.def.picture) : c.text;
    default:
      return c.text;
  }
}

// Guards each user action. Holders count too, so a button in a disabled sheet is refused; the
// action words go into the message.
Control& Window::checkUsable(const ControlId& id, const char* action) {
  Control& c = control(id);
  std::string who = "El control " + c.def.useName + " de la ventana " + describe();
  if (!visible(c.number)) throw WindowError(who + " está oculto: no se puede " + action);
  if (!enabled(c.number)) throw WindowError(who + " está deshabilitado: no se puede " + action);
  return c;
}

// Only converts and checks; it does not touch the control. When it throws, contents and variable
// are still as they were.
Value Window::typedValue(const Control& c, std::string_view text, const std::string& who) const {
  switch (c.def.kind) {
    case ControlKind::Entry:
      try {
        return c.def.picture.empty() ? Value(std::string(text))
                                     : deformatPicture(c.def.picture, text);
      } catch (const RuntimeError& e) {
        throw WindowError(who + ": " + e.what());
      }
    case ControlKind::Spin: {
      double v = numberFromText(text);
      // Both limits are allowed: with a range of 0 to 999, 999 passes and 1000 is refused.
      if (v < c.def.low || v > c.def.high)
        throw WindowError(who + ": el valor " + std::string(text) + " está fuera del rango " +
                          textFromNumber(c.def.low) + " a " + textFromNumber(c.def.high));
      return Value(v);
    }
    case ControlKind::DropList:
      for (const std::string& e : c.entries)
        if (equalTextNoCase(e, text)) return Value(e);
      throw WindowError(who + " no ofrece la opción '" + std::string(text) + "'");
    case ControlKind::Check:
      if (clip(text) == "1" || equalText(text, c.def.trueValue)) return Value(c.def.trueValue);
      if (clip(text) == "0" || equalText(text, c.def.falseValue)) return Value(c.def.falseValue);
      throw WindowError(who + " es una casilla: se marca con 1 o 0, no con '" + std::string(text) +
                        "'");
    default:
      throw WindowError(who + " no recibe texto (es de tipo " + controlKindName(c.def.kind) + ")");
  }
}

Event Window::typeInto(const ControlId& id, std::string_view text) {
  Control& c = checkUsable(id, "escribir en el");
  std::string who = "El control " + c.def.useName + " de la ventana " + describe();
  if (c.readOnly) throw WindowError(who + " es de solo lectura");
  if (c.def.kind == ControlKind::Option) {
    // The text may be a radio's value or its use name. The work goes to press(), which refuses a
    // hidden or disabled radio and returns an event with the group's number.
    for (const Control& r : controls_)
      if (r.parent == c.number && r.def.kind == ControlKind::Radio &&
          (equalTextNoCase(radioValue(r), text) || equalTextNoCase(r.def.useName, text)))
        return press(r.number);
    throw WindowError(who + " no ofrece la opción '" + std::string(text) + "'");
  }
  if (c.def.kind == ControlKind::List) {
    int n = static_cast<int>(rowCount(c.number));
    // The first row whose first column matches is taken, ignoring letter case and trailing blanks.
    // The event is Accepted, whereas highlight() gives NewSelection.
    for (int r = 1; r <= n; ++r)
      if (equalTextNoCase(clip(cellText(c.number, r, 0)), clip(text))) {
        selectRow(c.number, r);
        storeInto(c);
        return {EventKind::Accepted, c.number, 0};
      }
    throw WindowError(who + " no tiene una fila '" + std::string(text) + "'");
  }
  // Must come first: a refusal here leaves the function before anything is stored.
  c.contents = typedValue(c, text, who);
  c.loaded = true;
  storeInto(c);
  notify(c.number);
  return {EventKind::Accepted, c.number, 0};
}

Event Window::press(const ControlId& id) {
  Control& c = checkUsable(id, "pulsar");
  switch (c.def.kind) {
    case ControlKind::Button:
      return {EventKind::Accepted, c.number, 0};
    case ControlKind::Check:
      // Anything other than the true value turns into the true value, so a check with blank
      // contents becomes marked on the first press.
      c.contents = Value(equalText(c.contents.toText(), c.def.trueValue) ? c.def.falseValue
                                                                         : c.def.trueValue);
      c.loaded = true;
      storeInto(c);
      notify(c.number);
      return {EventKind::Accepted, c.number, 0};
    case ControlKind::Radio: {
      // Checked before the group is indexed, because parent 0 would give an index before the first
      // control.
      if (c.parent == 0 ||
          controls_[static_cast<std::size_t>(c.parent - 1)].def.kind != ControlKind::Option)
        throw WindowError("El control " + c.def.useName +
                          " no está dentro de un grupo de opciones");
      Control& group = controls_[static_cast<std::size_t>(c.parent - 1)];
      // The group takes the radio's value, which also switches the other radios off, as radioOn()
      // compares each of them with it.
      group.contents = Value(radioValue(c));
      group.loaded = true;
      storeInto(group);
      notify(group.number);
      return {EventKind::Accepted, group.number, 0};
    }
    default:
      throw WindowError("El control " + c.def.useName + " de la ventana " + describe() +
                        " no se pulsa (es de tipo " + controlKindName(c.def.kind) + ")");
  }
}

Event Window::highlight(const ControlId& list, int row) {
  Control& c = checkUsable(list, "elegir una fila en el");
  if (c.def.kind != ControlKind::List)
    throw WindowError("El control " + c.def.useName + " de la ventana " + describe() +
                      " no es una lista");
  int n = static_cast<int>(rowCount(c.number));
  // Row 0, "no row", is refused as well: a user can choose only a row that exists, so an empty
  // list refuses every number.
  if (row < 1 || row > n)
    throw WindowError("La lista " + c.def.useName + " de la ventana " + describe() +
                      " no tiene la fila " + std::to_string(row) + " (tiene " + std::to_string(n) +
                      ")");
  c.selectedRow = row;
  c.loaded = true;
  storeInto(c);
  notify(c.number);
  return {EventKind::NewSelection, c.number, 0};
}

// Alerted keys are tested first, so a window that alerts Esc or Enter gets an AlertKey event
// instead of the usual effect. An empty result means the key did nothing here.
std::optional<Event> Window::keyPress(int key) {
  if (alerted(key)) return Event{EventKind::AlertKey, 0, key};
  if (key == keys::kEsc) return Event{EventKind::CloseWindow, 0, 0};
  if (key == keys::kEnter) {
    // Takes the first default button that can be used; without one, Enter has no effect.
    for (const Control& c : controls_)
      if (c.def.kind == ControlKind::Button && c.def.isDefault && visible(c.number) &&
          enabled(c.number))
        return Event{EventKind::Accepted, c.number, 0};
    return std::nullopt;
  }
  if ((key & keys::kAlt) && !(key & keys::kCtrl)) {
    char letter = static_cast<char>(key & 0xFF);
    for (const Control& c : controls_) {
      bool pressable = c.def.kind == ControlKind::Button || c.def.kind == ControlKind::Check ||
                       c.def.kind == ControlKind::Radio;
      // Controls that cannot be used are passed over here. This lets a later one with the same
      // letter answer, and press() would throw for them.
      if (pressable && acceleratorOf(c.text) == letter && visible(c.number) && enabled(c.number))
        return press(c.number);
    }
  }
  return std::nullopt;
}

void Window::setTimer(int hundredths) {
  // Negative intervals are stored as 0.
  timer_ = hundredths < 0 ? 0 : hundredths;
  notify(0);
}

// Events come out in the order they were posted. With an empty queue the answer is false and e is
// not changed.
bool Window::takePosted(Event& e) {
  if (posted_.empty()) return false;
  e = posted_.front();
  posted_.pop_front();
  return true;
}

}  // namespace qaru
