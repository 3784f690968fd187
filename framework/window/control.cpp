/*
 * Builds control descriptions and parses the compact strings they carry. Each builder in ctl goes
 * through make for the common fields, then adds the one its kind needs, such as a picture, a
 * format or a radio's value. Nothing is checked while building: a malformed list format is
 * reported only when parseListFormat reads it, by a WindowError. The functions keep no state
 * between calls.
 */
#include "framework/window/control.hpp"

#include <cctype>

#include "framework/window/window_error.hpp"

namespace qaru {

// Names are not unique: DropList and List both give "list", so a name cannot be turned back into a
// kind. The final return covers a value outside the enumerators.
const char* controlKindName(ControlKind k) {
  switch (k) {
    case ControlKind::Prompt:
      return "prompt";
    case ControlKind::String:
      return "string";
    case ControlKind::Entry:
      return "entry";
    case ControlKind::Button:
      return "button";
    case ControlKind::Check:
      return "check";
    case ControlKind::DropList:
      return "list";
    case ControlKind::Option:
      return "option";
    case ControlKind::Radio:
      return "radio";
    case ControlKind::Spin:
      return "spin";
    case ControlKind::List:
      return "list";
    case ControlKind::Sheet:
      return "sheet";
    case ControlKind::Tab:
      return "tab";
    case ControlKind::Image:
      return "image";
    case ControlKind::Progress:
      return "progress";
    case ControlKind::Group:
      return "group";
    case ControlKind::Region:
      return "region";
  }
  return "control";
}

namespace ctl {
namespace {
// Sets only what the kinds share; picture, format and value keep their ControlDef defaults unless
// the calling builder fills them.
ControlDef make(ControlKind k, std::string use, std::string text, Rect at) {
  ControlDef d;
  d.kind = k;
  d.useName = std::move(use);
  d.text = std::move(text);
  d.at = at;
  return d;
}
}  // namespace

ControlDef prompt(std::string use, std::string text, Rect at) {
  return make(ControlKind::Prompt, std::move(use), std::move(text), at);
}
ControlDef string(std::string use, std::string text, Rect at) {
  return make(ControlKind::String, std::move(use), std::move(text), at);
}
ControlDef entry(std::string use, std::string picture, Rect at) {
  ControlDef d = make(ControlKind::Entry, std::move(use), "", at);
  d.picture = std::move(picture);
  return d;
}
ControlDef button(std::string use, std::string text, Rect at) {
  return make(ControlKind::Button, std::move(use), std::move(text), at);
}
ControlDef check(std::string use, std::string text, Rect at) {
  return make(ControlKind::Check, std::move(use), std::move(text), at);
}
// The entries travel in the text field, just as image puts its file name there.
ControlDef dropList(std::string use, std::string entries, Rect at) {
  return make(ControlKind::DropList, std::move(use), std::move(entries), at);
}
ControlDef option(std::string use, std::string text, Rect at) {
  return make(ControlKind::Option, std::move(use), std::move(text), at);
}
ControlDef radio(std::string use, std::string text, std::string value, Rect at) {
  ControlDef d = make(ControlKind::Radio, std::move(use), std::move(text), at);
  d.value = std::move(value);
  return d;
}
ControlDef spin(std::string use, std::string picture, Rect at) {
  ControlDef d = make(ControlKind::Spin, std::move(use), "", at);
  d.picture = std::move(picture);
  return d;
}
ControlDef list(std::string use, std::string format, Rect at) {
  ControlDef d = make(ControlKind::List, std::move(use), "", at);
  d.format = std::move(format);
  return d;
}
ControlDef sheet(std::string use, Rect at) {
  return make(ControlKind::Sheet, std::move(use), "", at);
}
ControlDef tab(std::string use, std::string text) {
  return make(ControlKind::Tab, std::move(use), std::move(text), {});
}
ControlDef image(std::string use, std::string file, Rect at) {
  return make(ControlKind::Image, std::move(use), std::move(file), at);
}
ControlDef progress(std::string use, Rect at) {
  return make(ControlKind::Progress, std::move(use), "", at);
}
ControlDef group(std::string use, std::string text, Rect at) {
  return make(ControlKind::Group, std::move(use), std::move(text), at);
}
ControlDef region(std::string use, Rect at) {
  return make(ControlKind::Region, std::move(use), "", at);
}
}  // namespace ctl

// Reads columns one after another: width, alignment letter, optional indent, then modifiers until
// a digit starts the next width. For example, 40L(2)|M~Name~@s20@60R gives a column of width 40,
// aligned L, indent 2, with right border, resizable, header Name and picture @s20 (the opening @
// is kept, the closing one dropped), then a column of width 60 aligned R. An empty format gives no
// columns.
std::vector<ListColumn> parseListFormat(const std::string& format) {
  std::vector<ListColumn> cols;
  std::size_t i = 0, n = format.size();
  // Always throws, so the parsing code after a call can rely on the check having passed. The
  // position is counted from 1 and is where reading stood, such as the opening ~ of an unclosed
  // header.
  auto fail = [&](const char* why) {
    throw WindowError("Formato de lista inválido (" + std::string(why) + ") en la posición " +
                      std::to_string(i + 1) + ": " + format);
  };
  // Gives 0 and moves nothing when no digit is there, so an indent written as () counts as 0. The
  // cast matters because isdigit is undefined for negative char values, which accented letters can
  // produce.
  auto digits = [&] {
    int v = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(format[i])))
      v = v * 10 + (format[i++] - '0');
    return v;
  };
  while (i < n) {
    ListColumn c;
    // Can fail only on the first column, since the modifier loop below stops just at a digit or at
    // the end.
    if (!std::isdigit(static_cast<unsigned char>(format[i]))) fail("se esperaba el ancho");
    c.width = digits();
    if (i >= n || std::string("LRCD").find(format[i]) == std::string::npos)
      fail("se esperaba la alineacion");
    c.align = format[i++];
    if (i < n && format[i] == '(') {
      ++i;
      c.indent = digits();
      if (i >= n || format[i] != ')') fail("falta ')'");
      ++i;
    }
    // Modifiers, header and picture, up to the width of the next column.
    while (i < n && !std::isdigit(static_cast<unsigned char>(format[i]))) {
      char ch = format[i];
      if (ch == '~') {
        auto end = format.find('~', i + 1);
        if (end == std::string::npos) fail("encabezado sin cerrar");
        // The header is taken whole up to its closing ~, so digits inside it do not start a new
        // column; pictures are skipped over the same way.
        c.header = format.substr(i + 1, end - i - 1);
        i = end + 1;
        // A header may carry its own alignment and indent: ~Text~L(2)
        if (i < n && std::string("LRCD").find(format[i]) != std::string::npos) {
          // The header's alignment and indent are passed over, not stored: align and indent stay
          // those of the column. Without this skip, the 2 in L(2) would be taken for the next
          // column's width.
          ++i;
          if (i < n && format[i] == '(') {
            auto close = format.find(')', i);
            if (close == std::string::npos) fail("falta ')'");
            i = close + 1;
          }
        }
      } else if (ch == '@') {
        auto end = format.find('@', i + 1);
        if (end == std::string::npos) fail("formato de columna sin cerrar");
        c.picture = format.substr(i, end - i);
        i = end + 1;
      } else {
        // Any other character is ignored without an error.
        if (ch == '|') c.rightBorder = true;
        if (ch == 'M') c.resizable = true;
        ++i;
      }
    }
    cols.push_back(std::move(c));
  }
  return cols;
}

// Keeps empty pieces: A||B gives A, an empty text and B, and a trailing bar adds an empty last
// entry. Only a wholly empty input gives no entries, thanks to the early return; the loop alone
// would give one empty entry.
std::vector<std::string> splitEntries(const std::string& entries) {
  std::vector<std::string> out;
  if (entries.empty()) return out;
  std::size_t start = 0;
  while (true) {
    auto bar = entries.find('|', start);
    out.push_back(
        entries.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return out;
}

}  // namespace qaru
