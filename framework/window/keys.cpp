/*
 * Converts between key names and the integer codes windows exchange. parseKey strips modifiers
 * from the front, collecting their bits, and leaves the last part to baseKey; keyName goes the
 * other way and writes modifiers in the fixed order Ctrl, Alt, Shift.
 */
#include "framework/window/keys.hpp"

#include <cctype>

#include "framework/runtime/text.hpp"

namespace qaru::keys {

namespace {
std::optional<int> baseKey(std::string_view n) {
  std::string u = upper(n);
  if (u == "ENTER") return kEnter;
  if (u == "ESC" || u == "ESCAPE") return kEsc;
  if (u == "TAB") return kTab;
  // A digit must follow, so a lone "F" falls through to the letter case below.
  if (u.size() >= 2 && u[0] == 'F' && std::isdigit(static_cast<unsigned char>(u[1]))) {
    int k = 0;
    for (std::size_t i = 1; i < u.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(u[i]))) return std::nullopt;
      k = k * 10 + (u[i] - '0');
      if (k > 12) return std::nullopt;  // stops before the number can overflow
    }
    if (k >= 1 && k <= 12) return fn(k);
    return std::nullopt;
  }
  // Letters give their capital's code. A small 'p' would be 0x70, the same as F1.
  if (u.size() == 1 && std::isalnum(static_cast<unsigned char>(u[0]))) return u[0];
  return std::nullopt;
}
}  // namespace

std::optional<int> parseKey(std::string_view name) {
  int mods = 0;
  while (true) {
    auto plus = name.find('+');
    // A trailing '+' is left in the name, so "Ctrl+" reaches baseKey whole and is rejected.
    if (plus == std::string_view::npos || plus + 1 == name.size()) break;
    std::string m = upper(name.substr(0, plus));
    if (m == "ALT")
      mods |= kAlt;
    else if (m == "CTRL")
      mods |= kCtrl;
    else if (m == "SHIFT")
      mods |= kShift;
    else
      return std::nullopt;
    name.remove_prefix(plus + 1);
  }
  auto k = baseKey(name);
  if (!k) return std::nullopt;
  // For "Alt+F12" this is 0x400 | 0x7B = 0x47B.
  return mods | *k;
}

std::string keyName(int code) {
  std::string s;
  if (code & kCtrl) s += "Ctrl+";
  if (code & kAlt) s += "Alt+";
  if (code & kShift) s += "Shift+";
  int k = code & 0xFF;
  if (k == kEnter)
    s += "Enter";
  else if (k == kEsc)
    s += "Esc";
  else if (k == kTab)
    s += "Tab";
  else if (k >= kF1 && k <= fn(12)) {
    // Appended piece by piece: g++ 12 at -O3 warns wrongly (-Wrestrict) on "text" + std::string.
    s += 'F';
    s += std::to_string(k - kF1 + 1);
  } else
    s += static_cast<char>(k);
  return s;
}

}  // namespace qaru::keys
