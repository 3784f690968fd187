/*
 * Formats values for display and parses typed text, both steered by the letter after '@' in the
 * picture. The two functions switch on the same kinds, so a kind added to one usually needs its
 * counterpart in the other. Dates travel as day numbers, with 0 standing for an empty field in
 * both directions.
 */
#include "framework/window/picture.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "framework/runtime/date.hpp"
#include "framework/runtime/text.hpp"

namespace qaru {

namespace {
char kindOf(std::string_view p) {
  if (p.size() < 2 || p[0] != '@') return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(p[1])));
}

// Decimals of an @n picture: the digits after its '.'.
int decimalsOf(std::string_view p) {
  auto dot = p.find('.');
  if (dot == std::string_view::npos) return 0;
  int d = 0;
  for (std::size_t i = dot + 1; i < p.size() && std::isdigit(static_cast<unsigned char>(p[i])); ++i)
    d = d * 10 + (p[i] - '0');
  return d;
}

// Reads the digits after the kind letter, skipping one leading '-' or '0' flag: "@s20" gives 20,
// "@n015.2" gives 15 and "@n-12.2" gives 12. Without digits the result is 0, which the @s cases
// take as no limit.
int widthOf(std::string_view p) {
  int w = 0;
  std::size_t i = 2;
  if (i < p.size() && (p[i] == '-' || p[i] == '0')) ++i;
  while (i < p.size() && std::isdigit(static_cast<unsigned char>(p[i]))) w = w * 10 + (p[i++] - '0');
  return w;
}
}  // namespace

std::string formatForControl(const Value& v, std::string_view picture) {
  switch (kindOf(picture)) {
    case 's': {
      int w = widthOf(picture);
      std::string t = v.toText();
      return w > 0 ? leftChars(t, static_cast<std::size_t>(w)) : t;
    }
    case 'n': {
      int dec = decimalsOf(picture);
      double n = v.toNumber();
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.*f", dec, n);
      std::string t = buf;
      // A value that rounds to zero shows no sign.
      if (!t.empty() && t[0] == '-' && t.find_first_of("123456789") == std::string::npos) t.erase(0, 1);
      bool zeroPad = picture.size() > 2 && picture[2] == '0';
      int w = widthOf(picture);
      // With "@n015.2", 3.5 becomes "3.50" and gets 11 zeros in front. A longer number is never
      // cut.
      if (zeroPad && static_cast<int>(t.size()) < w) t.insert(0, static_cast<std::size_t>(w) - t.size(), '0');
      return t;
    }
    case 'd': {
      double n = v.toNumber();
      if (n <= 0) return "";
      Ymd d = ymdFromDate(static_cast<Date>(n));
      char buf[16];
      std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day, d.month, d.year);
      return buf;
    }
    default:
      return v.toText();
  }
}

Value parseFromControl(std::string_view text, std::string_view picture) {
  switch (kindOf(picture)) {
    case 'n':
      return Value(numberFromText(text));
    case 'd': {
      std::string t = clip(text);
      if (t.empty()) return Value(0);
      int d = 0, m = 0, y = 0;
      // Leading zeros are optional, so "5/3/2024" reads as 5 March. The checks run left to right,
      // and text that fails one gives 0, which shows as blank.
      if (std::sscanf(t.c_str(), "%d/%d/%d", &d, &m, &y) == 3 && validYmd(y, m, d) && y >= kFirstYear)
        return Value(static_cast<double>(dateFromYmd(y, m, d)));
      return Value(0);
    }
    case 's': {
      int w = widthOf(picture);
      return Value(w > 0 ? leftChars(text, static_cast<std::size_t>(w)) : std::string(text));
    }
    default:
      return Value(std::string(text));
  }
}

}  // namespace qaru
