#include "framework/runtime/text.hpp"

#include <algorithm>

namespace qaru {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Upper and lower case for ASCII and the Latin-1 letters Spanish uses
// (á é í ó ú ü ñ and the rest of U+00E0..U+00FE), in UTF-8.
std::string mapCase(std::string_view s, bool toUpper) {
  // Every mapping keeps its byte count: the copy is changed in place, from
  // the first byte that may change (codes mostly are in the case asked for).
  const char low = toUpper ? 'a' : 'A', high = toUpper ? 'z' : 'Z';
  std::size_t first = 0;
  while (first < s.size() && (s[first] < low || s[first] > high) && s[first] != '\xC3') ++first;
  std::string out(s);
  for (std::size_t i = first; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c < 0x80) {
      if (toUpper && c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 32);
      if (!toUpper && c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      auto d = static_cast<unsigned char>(out[++i]);
      // U+00C0..U+00DE upper (but U+00D7 ×), U+00E0..U+00FE lower (but U+00F7 ÷)
      if (toUpper && d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i] = static_cast<char>(d - 0x20);
      if (!toUpper && d >= 0x80 && d <= 0x9E && d != 0x97) out[i] = static_cast<char>(d + 0x20);
    }
  }
  return out;
}
}  // namespace

std::string clip(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
  return std::string(s.substr(0, n));
}

std::string upper(std::string_view s) { return mapCase(s, true); }
std::string lower(std::string_view s) { return mapCase(s, false); }

std::size_t charCount(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return !isContinuation(static_cast<unsigned char>(c)); }));
}

std::size_t leftCharsLength(std::string_view s, std::size_t n) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!isContinuation(static_cast<unsigned char>(s[i]))) {
      if (chars == n) return i;
      ++chars;
    }
  }
  return s.size();
}

std::string leftChars(std::string_view s, std::size_t n) { return std::string(s.substr(0, leftCharsLength(s, n))); }

std::string midChars(std::string_view s, std::size_t from, std::size_t n) {
  return leftChars(s.substr(leftCharsLength(s, from)), n);
}

std::string padRight(std::string_view s, std::size_t n) {
  // Made once at its full length: every text field of every printed line
  // comes through here.
  const std::size_t bytes = leftCharsLength(s, n);
  const std::size_t have = charCount(s.substr(0, bytes));
  std::string out;
  out.reserve(bytes + (have < n ? n - have : 0));
  out.append(s.data(), bytes);
  if (have < n) out.append(n - have, ' ');
  return out;
}

namespace {
int compareClipped(std::string_view a, std::string_view b) {
  while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
  while (!b.empty() && b.back() == ' ') b.remove_suffix(1);
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
}  // namespace

int compareText(std::string_view a, std::string_view b) { return compareClipped(a, b); }
int compareTextNoCase(std::string_view a, std::string_view b) {
  // Names and codes are mostly plain ASCII, compared here without copies;
  // a text with accented letters goes through upper().
  auto ascii = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  if (!ascii(a) || !ascii(b)) return compareClipped(upper(a), upper(b));
  while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
  while (!b.empty() && b.back() == ' ') b.remove_suffix(1);
  auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(up(a[i])), y = static_cast<unsigned char>(up(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool equalTextNoCase(std::string_view a, std::string_view b) {
  while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
  while (!b.empty() && b.back() == ' ') b.remove_suffix(1);
  // Case mapping keeps every byte count (see mapCase), so texts of other
  // lengths never match; a byte after 0xC3 is the second half of a Latin-1
  // letter, and it stands at the same place in both while they match.
  if (a.size() != b.size()) return false;
  bool latin = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (latin) {
      latin = false;
      if (x >= 0xA0 && x <= 0xBE && x != 0xB7) x = static_cast<unsigned char>(x - 0x20);
      if (y >= 0xA0 && y <= 0xBE && y != 0xB7) y = static_cast<unsigned char>(y - 0x20);
    } else {
      latin = x == 0xC3;
      if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
      if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    }
    if (x != y) return false;
  }
  return true;
}

}  // namespace qaru
