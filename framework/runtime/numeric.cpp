#include "framework/runtime/numeric.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
  // 15 significant digits as the value reads to a person: "d.dddddddddddddde+XX".
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  std::string mantissa;
  for (const char* p = buf; *p && *p != 'e'; ++p) {
    if (*p != '.') mantissa.push_back(*p);
  }
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  // Digits of the value with the point after position `point` of `digits`.
  std::string digits = mantissa;
  int point = exponent + 1;
  if (point <= 0) {
    digits.insert(0, static_cast<std::size_t>(1 - point), '0');
    point = 1;
  }
  int needed = point + decimals;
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
  out.intDigits = digits.substr(0, static_cast<std::size_t>(point));
  out.fracDigits = digits.substr(static_cast<std::size_t>(point));
  auto first = out.intDigits.find_first_not_of('0');
  out.intDigits = first == std::string::npos ? "0" : out.intDigits.substr(first);
  out.negative = negative && !out.isZero();
  return out;
}

double roundDecimals(double v, int decimals) {
  if (std::isnan(v) || std::isinf(v)) return v;
  DecimalDigits d = decimalDigits(v, decimals);
  std::string text = (d.negative ? "-" : "") + d.intDigits;
  if (!d.fracDigits.empty()) text += "." + d.fracDigits;
  return std::strtod(text.c_str(), nullptr);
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
