#pragma once
// One control of a window layout, as a declarative table states it.
// A layout lists ControlDef values made with the ctl:: helpers, e.g.
//   ctl::entry("?GLO:INFORME", "@s20", {65, 7, 52, 9}).msg("Informe Columnario:").tip("Seleccionar
//   Informe")
// Controls are numbered 1..n in layout order; the number is the control's
// identity in events (its field equate).
#include <string>
#include <utility>
#include <vector>

namespace qaru {

enum class ControlKind {
  Prompt,    // label in front of an entry
  String,    // static text
  Entry,     // typed value with a picture
  Button,    // pressed: Accepted
  Check,     // stores its true or false value
  DropList,  // one of fixed entries ("365|360")
  Option,    // option group: stores the value of its chosen radio
  Radio,     // one choice of an option group (placed in it with .in())
  Spin,      // number within a range
  List,      // rows of a row source, laid out by a list format
  Sheet,     // holds tabs
  Tab,       // one page of a sheet
  Image,
  Progress,  // progress bar, 0..100 by default
  Group,     // group box
  Region,
};

const char* controlKindName(ControlKind k);

// Position and size in dialog units; a width or height of 0 means "as the
// control's content needs".
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Font {
  // Constructors, not an aggregate: g++ 12 destroys a nested aggregate built
  // from braces twice when a later member of the enclosing initialiser throws
  // (every layout writes .font = {"Arial", 8} before its control list), and
  // warns of it at -O3 (-Wmaybe-uninitialized).
  Font() = default;
  Font(std::string face, int size = 0, bool bold = false, bool italic = false)
      : face(std::move(face)), size(size), bold(bold), italic(italic) {}

  std::string face;  // empty: the window's font
  int size = 0;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const Font&, const Font&) = default;
};

struct ControlDef {
  ControlKind kind = ControlKind::String;
  std::string useName;  // "?OkButton", "?GLO:INFORME", "?CallLookup:4"
  std::string text;     // caption; for a drop list the entries "365|360"
  Rect at;
  std::string picture;  // "@s20", "@n3", "@d6"
  std::string icon;     // buttons: icon file "cancelar.ico"
  std::string toolTip;  // tool tip
  std::string message;  // status-line message
  std::string format;   // lists: "52L(2)|M~Empleado~@s12@..."
  std::string parent;   // use name of the sheet, tab, group or option holding it
  std::string value;    // radios: what the option group stores ("" = the radio's text)
  std::string trueValue = "1", falseValue = "0";  // check boxes
  double low = 0, high = 100, step = 1;           // spin boxes and progress bars
  Font font;
  bool isRequired = false;
  bool isReadOnly = false;
  bool isHidden = false;
  bool isDisabled = false;
  bool isDefault = false;  // the button Enter presses

  ControlDef& msg(std::string s) {
    message = std::move(s);
    return *this;
  }
  ControlDef& withIcon(std::string s) {
    icon = std::move(s);
    return *this;
  }
  ControlDef& withFont(Font f) {
    font = std::move(f);
    return *this;
  }
  ControlDef& in(std::string parentUse) {
    parent = std::move(parentUse);
    return *this;
  }
  ControlDef& range(double lo, double hi, double st = 1) {
    low = lo;
    high = hi;
    step = st;
    return *this;
  }
  ControlDef& values(std::string on, std::string off) {
    trueValue = std::move(on);
    falseValue = std::move(off);
    return *this;
  }
  ControlDef& required() {
    isRequired = true;
    return *this;
  }
  ControlDef& readOnly() {
    isReadOnly = true;
    return *this;
  }
  ControlDef& hidden() {
    isHidden = true;
    return *this;
  }
  ControlDef& disabled() {
    isDisabled = true;
    return *this;
  }
  ControlDef& defaultButton() {
    isDefault = true;
    return *this;
  }
  ControlDef& tip(std::string s) {
    toolTip = std::move(s);
    return *this;
  }
};

namespace ctl {
ControlDef prompt(std::string use, std::string text, Rect at);
ControlDef string(std::string use, std::string text, Rect at);
ControlDef entry(std::string use, std::string picture, Rect at);
ControlDef button(std::string use, std::string text, Rect at);
ControlDef check(std::string use, std::string text, Rect at);
ControlDef dropList(std::string use, std::string entries, Rect at);
ControlDef option(std::string use, std::string text, Rect at);
ControlDef radio(std::string use, std::string text, std::string value, Rect at);
ControlDef spin(std::string use, std::string picture, Rect at);
ControlDef list(std::string use, std::string format, Rect at);
ControlDef sheet(std::string use, Rect at);
ControlDef tab(std::string use, std::string text);
ControlDef image(std::string use, std::string file, Rect at);
ControlDef progress(std::string use, Rect at);
ControlDef group(std::string use, std::string text, Rect at);
ControlDef region(std::string use, Rect at);
}  // namespace ctl

// One column of a list format.
struct ListColumn {
  int width = 0;     // dialog units
  char align = 'L';  // L, R, C or D (decimal)
  int indent = 0;    // the (n) after the alignment
  bool resizable = false;
  bool rightBorder = false;
  std::string header;
  std::string picture;  // "@s12"
};

// "52L(2)|M~Empleado~@s12@150L(2)|M~Apellido~@s35@" -> three columns.
// Throws WindowError naming the format when it cannot be read.
std::vector<ListColumn> parseListFormat(const std::string& format);

// "365|360" -> {"365", "360"}.
std::vector<std::string> splitEntries(const std::string& entries);

}  // namespace qaru
