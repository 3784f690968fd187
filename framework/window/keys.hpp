#pragma once
// Key codes as the windows exchange them: the low byte is the key, 0x100 adds
// Shift, 0x200 Ctrl, 0x400 Alt (Alt+F12 is 0x47B).
#include <optional>
#include <string>
#include <string_view>

namespace qaru::keys {

constexpr int kShift = 0x100;
constexpr int kCtrl = 0x200;
constexpr int kAlt = 0x400;

constexpr int kEnter = 0x0D;
constexpr int kEsc = 0x1B;
constexpr int kTab = 0x09;
constexpr int kF1 = 0x70;  // F1..F12 are 0x70..0x7B

constexpr int fn(int n) {
  return kF1 + n - 1;
}
constexpr int kAltF11 = kAlt | fn(11);  // 0x47A
constexpr int kAltF12 = kAlt | fn(12);  // 0x47B
constexpr int alt(char letter) {
  return kAlt | (letter >= 'a' && letter <= 'z' ? letter - 32 : letter);
}

// "Alt+F12", "ctrl+shift+A", "Enter", "Esc", "F5"; nullopt when not a key.
std::optional<int> parseKey(std::string_view name);
// The name parseKey reads back: "Alt+F12".
std::string keyName(int code);

}  // namespace qaru::keys
