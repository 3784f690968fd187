#include "framework/runtime/numeric.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace qaru {

bool DecimalDigits::isZero() const {
  return intDigits.find_first_not_of('0') == std::string::npos &&
         fracDigits.find_first_not_of('0') == std::string::npos;
}

DecimalDigits decimalDigits(double v, int decimals) {
  DecimalDigits out;
  if (decimals < 0) decimals = 0;
  if (std::isnan(v) || std::isinf(v)) v = 0;
  bool negative = std::signbit(v);
  // A whole number below 10^15 keeps every digit among the 15 read below, so
  // its digits are written directly: counts, marks and codes are formatted
  // for every line of a report, and the general reading costs a printf.
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
    const auto whole = static_cast<unsigned long long>(std::fabs(v));
    out.intDigits = std::to_string(whole);
    out.fracDigits.assign(static_cast<std::size_t>(decimals), '0');
    out.negative = negative && whole != 0;
    return out;
  }
  // 15 significant digits as the value reads to a person: "d.dddddddddddddde+XX",
  // as printf's "%.14e" writes them in the C locale, whatever locale the
  // process runs in (a decimal comma would end up among the digits), and
  // without the cost of a printf on every amount a report prints.
  char buf[40];
  const char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14).ptr;
  const char* e = std::find(static_cast<const char*>(buf), end, 'e');
  int exponent = 0;
  std::from_chars(e + 1 + (e + 1 < end && e[1] == '+' ? 1 : 0), end, exponent);
  // Digits of the value with the point after position `point` of `digits`.
  int point = exponent + 1;
  const std::size_t lead = point <= 0 ? static_cast<std::size_t>(1 - point) : 0;
  if (point <= 0) point = 1;
  int needed = point + decimals;
  std::string digits;
  digits.reserve(std::max<std::size_t>(lead + 15, static_cast<std::size_t>(needed) + 1) + 1);
  digits.append(lead, '0');
  for (const char* p = buf; p != e; ++p) {
    if (*p != '.') digits.push_back(*p);
  }
  if (static_cast<int>(digits.size()) < needed + 1) {
    digits.append(static_cast<std::size_t>(needed + 1 - static_cast<int>(digits.size())), '0');
  }
  bool roundUp = digits[static_cast<std::size_t>(needed)] >= '5';
  digits.resize(static_cast<std::size_t>(needed));
  if (roundUp) {
    int i = needed - 1;
    for (; i >= 0; --i) {
      if (digits[static_cast<std::size_t>(i)] == '9') {
        digits[static_cast<std::size_t>(i)] = '0';
      } else {
        ++digits[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      ++point;
    }
  }
  const auto whole = static_cast<std::size_t>(point);
  std::size_t first = 0;
  while (first < whole && digits[first] == '0') ++first;
  if (first == whole) out.intDigits = "0";
  else out.intDigits.assign(digits, first, whole - first);
  out.fracDigits.assign(digits, whole);
  out.negative = negative && !out.isZero();
  return out;
}

double roundDecimals(double v, int decimals) {
  if (std::isnan(v) || std::isinf(v)) return v;
  DecimalDigits d = decimalDigits(v, decimals);
  std::string text = (d.negative ? "-" : "") + d.intDigits;
  if (!d.fracDigits.empty()) text += "." + d.fracDigits;
  // Read back with a point whatever the process locale says, as written.
  double rounded = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), rounded).ec == std::errc::result_out_of_range)
    return d.negative ? -HUGE_VAL : HUGE_VAL;  // beyond the largest double, as strtod says
  return rounded;
}

double roundTo(double v, double step) {
  if (!(step > 0) || std::isnan(v) || std::isinf(v)) return v;
  // A step that is a power of ten rounds in decimal, exactly as written.
  double decimals = -std::log10(step);
  double whole = std::round(decimals);
  if (std::fabs(decimals - whole) < 1e-9 && whole >= 0 && whole <= 15) {
    return roundDecimals(v, static_cast<int>(whole));
  }
  double q = roundDecimals(v / step, 0);
  return q * step;
}

}  // namespace qaru
