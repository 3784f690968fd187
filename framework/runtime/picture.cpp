#include "framework/runtime/picture.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include "framework/runtime/date.hpp"
#include "framework/runtime/error.hpp"
#include "framework/runtime/numeric.hpp"
#include "framework/runtime/text.hpp"

namespace qaru {

namespace {

// The widest field anything shows: the comma-separated line record.
constexpr int kMaxWidth = 5000;
constexpr int kMaxDecimals = 15;
// The last hundredth of a day, as a time value (counts start at 1).
constexpr double kLastTime = 24.0 * 60 * 60 * 100;

[[noreturn]] void unknownPicture(std::string_view text) {
  throw RuntimeError("Formato de presentación desconocido: \"" + std::string(text) + "\"");
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
char lowerChar(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Reads a run of digits at pos; -1 when there is none or it is absurdly long.
int readNumber(std::string_view s, std::size_t& pos) {
  std::size_t start = pos;
  int v = 0;
  while (pos < s.size() && isDigit(s[pos])) {
    if (pos - start >= 6) return -1;
    v = v * 10 + (s[pos] - '0');
    ++pos;
  }
  return pos == start ? -1 : v;
}

// The separator written after a date or time picture; 0 when none is given.
bool separatorFrom(char c, char& out) {
  switch (c) {
    case '.':
    case '/':
    case '-':
      out = c;
      return true;
    case '_':
      out = ' ';
      return true;
    default:
      return false;
  }
}

Date lastDay() {
  static const Date last = dateFromYmd(kLastYear, 12, 31);
  return last;
}

}  // namespace

Picture Picture::parse(std::string_view text) {
  Picture p;
  p.text_ = std::string(text);
  std::string_view s = trimmed(text);
  if (s.empty()) return p;
  if (s.front() == '@') s.remove_prefix(1);
  if (s.empty()) unknownPicture(text);
  char kind = lowerChar(s.front());
  std::size_t pos = 1;
  switch (kind) {
    case 's': {
      p.kind_ = Kind::Text;
      p.width_ = readNumber(s, pos);
      break;
    }
    case 'n': {
      p.kind_ = Kind::Number;
      if (pos < s.size() && s[pos] == '-') {
        p.sign_ = true;
        ++pos;
      }
      if (pos + 1 < s.size() && s[pos] == '0' && isDigit(s[pos + 1])) {
        p.zeroFill_ = true;
        ++pos;
      }
      p.width_ = readNumber(s, pos);
      if (pos < s.size() && s[pos] == '.') {
        ++pos;
        p.decimals_ = readNumber(s, pos);
        if (p.decimals_ < 0 || p.decimals_ > kMaxDecimals) unknownPicture(text);
      }
      if (pos < s.size() && lowerChar(s[pos]) == 'b') {
        p.blankZero_ = true;
        ++pos;
      }
      break;
    }
    case 'd': {
      p.kind_ = Kind::Date;
      int form = readNumber(s, pos);
      if (form == 6) {
        p.dateForm_ = DateForm::DayMonthYear;
        p.width_ = 10;
        if (pos < s.size() && separatorFrom(s[pos], p.separator_)) ++pos;
      } else if (form == 12) {
        p.dateForm_ = DateForm::YearMonthDayDigits;
        p.width_ = 8;
      } else {
        unknownPicture(text);
      }
      break;
    }
    case 't': {
      p.kind_ = Kind::Time;
      p.separator_ = ':';
      if (readNumber(s, pos) != 4) unknownPicture(text);
      if (pos < s.size() && separatorFrom(s[pos], p.separator_)) ++pos;
      p.width_ = 8;
      break;
    }
    case 'p': {
      p.kind_ = Kind::Pattern;
      if (s.size() < 2 || lowerChar(s.back()) != 'p') unknownPicture(text);
      p.pattern_ = std::string(s.substr(1, s.size() - 2));
      if (p.pattern_.find_first_of("<#") == std::string::npos) unknownPicture(text);
      p.width_ = static_cast<int>(charCount(p.pattern_));
      pos = s.size();
      break;
    }
    default:
      unknownPicture(text);
  }
  if (pos != s.size() || p.width_ < 1 || p.width_ > kMaxWidth) unknownPicture(text);
  return p;
}

std::string Picture::format(const Value& v) const {
  switch (kind_) {
    case Kind::None:
      return v.toText();
    case Kind::Text:
      return v.isText() ? padRight(v.textView(), static_cast<std::size_t>(width_))
                        : padRight(v.toText(), static_cast<std::size_t>(width_));
    case Kind::Number:
      return formatNumber(v.toNumber(), true);
    case Kind::Date:
      return formatDate(v.toNumber());
    case Kind::Time:
      return formatTime(v.toNumber());
    case Kind::Pattern:
      return formatPattern(v.toNumber());
  }
  return {};
}

std::string Picture::formatUnpadded(const Value& v) const {
  if (kind_ == Kind::Number) return formatNumber(v.toNumber(), false);
  if (kind_ == Kind::Text) {
    // The text cut to the picture's width and its blanks on either side
    // dropped: what padding it first and then trimming it gives, without
    // making the padded text for every field of every line.
    std::string number;
    std::string_view t = v.isText() ? v.textView() : std::string_view(number = v.toText());
    t = t.substr(0, leftCharsLength(t, static_cast<std::size_t>(width_)));
    const std::size_t last = t.find_last_not_of(' ');
    if (last == std::string_view::npos) return {};
    const std::size_t first = t.find_first_not_of(' ');
    return std::string(t.substr(first, last + 1 - first));
  }
  std::string s = format(v);
  const std::size_t last = s.find_last_not_of(' ');
  if (last == std::string::npos) return {};
  s.resize(last + 1);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

std::string Picture::formatNumber(double v, bool padded) const {
  // A whole number below 10^15 has its digits at hand without the general
  // decimal reading (as in decimalDigits): counts and codes on every line.
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
    static constexpr char kZeros[] = "000000000000000";
    static_assert(sizeof kZeros > kMaxDecimals);
    const auto whole = static_cast<unsigned long long>(std::fabs(v));
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
    return layOutNumber(std::string_view(digits, static_cast<std::size_t>(end - digits)),
                        std::string_view(kZeros, static_cast<std::size_t>(decimals_)),
                        std::signbit(v) && whole != 0, whole == 0, padded);
  }
  DecimalDigits d = decimalDigits(v, decimals_);
  return layOutNumber(d.intDigits, d.fracDigits, d.negative, d.isZero(), padded);
}

std::string Picture::layOutNumber(std::string_view intDigits, std::string_view fracDigits,
                                  bool negative, bool zero, bool padded) const {
  const auto width = static_cast<std::size_t>(width_);
  if (blankZero_ && zero) return padded ? std::string(width, ' ') : std::string();
  // A negative value keeps its minus sign whether or not the picture asks
  // for one: a report that silently drops a sign shows a wrong amount.
  const std::size_t n = intDigits.size();
  const std::size_t commas = zeroFill_ || n == 0 ? 0 : (n - 1) / 3;
  const std::size_t body = n + commas + (decimals_ > 0 ? 1 + fracDigits.size() : 0);
  const std::size_t sign = negative ? 1 : 0;
  if (sign + body > width) return std::string(width, '#');
  // Zero fill goes between the sign and the digits, blank fill before both.
  const std::size_t fill = zeroFill_ || padded ? width - sign - body : 0;
  std::string out(sign + fill + body, zeroFill_ ? '0' : ' ');
  char* p = out.data();
  if (zeroFill_) {
    if (negative) p[0] = '-';
    p += sign + fill;
  } else {
    p += fill;
    if (negative) *p++ = '-';
  }
  // Commas between groups of three from the right: the first group may be
  // shorter. Zero-filled numbers have none.
  std::size_t groupEnd = zeroFill_ ? n : (n % 3 == 0 ? 3 : n % 3);
  for (std::size_t i = 0; i < n; ++i) {
    if (i == groupEnd) {
      *p++ = ',';
      groupEnd += 3;
    }
    *p++ = intDigits[i];
  }
  if (decimals_ > 0) {
    *p++ = '.';
    std::memcpy(p, fracDigits.data(), fracDigits.size());
  }
  return out;
}

namespace {

// value in at least `width` digits, zeros in front, as printf's "%0*d" writes
// a value that is not negative: dates and times on every line of a report.
void putDigits(std::string& out, int value, int width) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto n = static_cast<int>(end - digits);
  if (n < width) out.append(static_cast<std::size_t>(width - n), '0');
  out.append(digits, static_cast<std::size_t>(n));
}

struct Part {
  int value, width;
};

// Three parts of a date or a time, each in its width, with the separator
// between them (none when separated is false).
std::string threeParts(Part a, Part b, Part c, bool separated, char separator) {
  std::string out;
  out.reserve(12);
  putDigits(out, a.value, a.width);
  for (const Part& p : {b, c}) {
    if (separated) out.push_back(separator);
    putDigits(out, p.value, p.width);
  }
  return out;
}

}  // namespace

std::string Picture::formatDate(double v) const {
  if (v == 0) return {};
  if (!(v >= 1 && v <= static_cast<double>(lastDay()))) {
    throw RuntimeError("Fecha fuera de rango: dia " + textFromNumber(v));
  }
  Ymd ymd = ymdFromDate(truncateToLong(v));
  if (dateForm_ == DateForm::YearMonthDayDigits)
    return threeParts({ymd.year, 4}, {ymd.month, 2}, {ymd.day, 2}, false, separator_);
  return threeParts({ymd.day, 2}, {ymd.month, 2}, {ymd.year, 4}, true, separator_);
}

std::string Picture::formatTime(double v) const {
  if (v == 0) return {};
  if (!(v >= 1 && v <= kLastTime)) throw RuntimeError("Hora fuera de rango: " + textFromNumber(v));
  Hms t = hmsFromTime(truncateToLong(v));
  return threeParts({t.hours, 2}, {t.minutes, 2}, {t.seconds, 2}, true, separator_);
}

std::string Picture::formatPattern(double v) const {
  DecimalDigits d = decimalDigits(v, 0);
  std::string digits = d.isZero() ? std::string() : d.intDigits;
  std::string out = pattern_;
  std::size_t next = digits.size();  // digits are placed from the right
  std::size_t leftmostBlank = std::string::npos;
  for (std::size_t i = out.size(); i-- > 0;) {
    char c = out[i];
    if (c != '<' && c != '#') continue;
    if (next > 0) {
      out[i] = digits[--next];
    } else if (c == '#') {
      out[i] = '0';
    } else {
      out[i] = ' ';
      if (leftmostBlank == std::string::npos) leftmostBlank = i;
    }
  }
  bool overflow = next > 0 || (d.negative && leftmostBlank == std::string::npos);
  if (overflow) {
    out = pattern_;
    for (char& c : out) {
      if (c == '<' || c == '#') c = '#';
    }
  } else if (d.negative) {
    out[leftmostBlank] = '-';
  }
  return out;
}

Value Picture::deformat(std::string_view typed) const {
  switch (kind_) {
    case Kind::None:
      return Value(std::string(typed));
    case Kind::Text:
      return Value(leftChars(typed, static_cast<std::size_t>(width_)));
    case Kind::Number:
      return deformatNumber(typed);
    case Kind::Date:
      return deformatDate(typed);
    case Kind::Time:
      return deformatTime(typed);
    case Kind::Pattern: {
      // The digits standing where the pattern has digit positions.
      std::string digits;
      for (std::size_t i = 0; i < typed.size(); ++i) {
        bool slot = i < pattern_.size() ? (pattern_[i] == '<' || pattern_[i] == '#') : true;
        if (slot && isDigit(typed[i])) digits.push_back(typed[i]);
      }
      return Value(numberFromText(digits));
    }
  }
  return Value();
}

Value Picture::deformatNumber(std::string_view typed) const {
  std::string_view s = trimmed(typed);
  std::string clean;
  bool digits = false, point = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (isDigit(c)) {
      clean.push_back(c);
      digits = true;
    } else if (c == ',' && digits && !point) {
      continue;  // grouping as the picture shows it
    } else if (c == '.' && !point) {
      clean.push_back(c);
      point = true;
    } else if ((c == '-' || c == '+') && i == 0) {
      clean.push_back(c);
    } else {
      throw RuntimeError("Número inválido: \"" + std::string(typed) + "\"");
    }
  }
  if (!digits) {
    if (clean.empty()) return Value(0);
    throw RuntimeError("Número inválido: \"" + std::string(typed) + "\"");
  }
  return Value(roundDecimals(numberFromText(clean), decimals_));
}

namespace {
// Splits "31/12/2024", "31.12.2024", "9:05" into their runs of digits; false
// when anything but digits and one separator between runs stands there.
bool digitGroups(std::string_view s, std::vector<std::string>& groups) {
  groups.clear();
  std::string current;
  for (char c : s) {
    if (isDigit(c)) {
      current.push_back(c);
    } else if (c == '/' || c == '.' || c == '-' || c == ':' || c == ' ') {
      if (current.empty()) return false;
      groups.push_back(current);
      current.clear();
    } else {
      return false;
    }
  }
  if (current.empty()) return false;
  groups.push_back(current);
  return true;
}
}  // namespace

Value Picture::deformatDate(std::string_view typed) const {
  std::string_view s = trimmed(typed);
  if (s.empty()) return Value(0);
  auto invalid = [&]() -> RuntimeError {
    return RuntimeError("Fecha inválida: \"" + std::string(typed) + "\"");
  };
  int y = 0, m = 0, d = 0;
  std::vector<std::string> g;
  if (dateForm_ == DateForm::YearMonthDayDigits) {
    if (s.size() != 8 || !digitGroups(s, g) || g.size() != 1) throw invalid();
    y = std::stoi(std::string(s.substr(0, 4)));
    m = std::stoi(std::string(s.substr(4, 2)));
    d = std::stoi(std::string(s.substr(6, 2)));
  } else {
    if (!digitGroups(s, g) || g.size() != 3 || g[0].size() > 2 || g[1].size() > 2 ||
        g[2].size() != 4) {
      throw invalid();
    }
    d = std::stoi(g[0]);
    m = std::stoi(g[1]);
    y = std::stoi(g[2]);
  }
  if (m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) throw invalid();
  if (y < kFirstYear || y > kLastYear) {
    throw RuntimeError("Fecha fuera de rango: \"" + std::string(typed) + "\"");
  }
  return Value(dateFromYmd(y, m, d));
}

Value Picture::deformatTime(std::string_view typed) const {
  std::string_view s = trimmed(typed);
  if (s.empty()) return Value(0);
  std::vector<std::string> g;
  bool ok = digitGroups(s, g) && (g.size() == 2 || g.size() == 3);
  for (std::size_t i = 0; ok && i < g.size(); ++i) ok = g[i].size() <= 2;
  int h = ok ? std::stoi(g[0]) : 0, m = ok ? std::stoi(g[1]) : 0;
  int sec = ok && g.size() == 3 ? std::stoi(g[2]) : 0;
  if (!ok || h > 23 || m > 59 || sec > 59) {
    throw RuntimeError("Hora inválida: \"" + std::string(typed) + "\"");
  }
  return Value(timeFromHms(h, m, sec));
}

namespace {
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
}  // namespace

const Picture& Picture::cached(std::string_view text) {
  // Per thread, so the PDF thread and reports run side by side share nothing.
  // Layouts bring a few dozen pictures; a bound keeps odd callers (a picture
  // built from data) from growing it without end.
  constexpr std::size_t kMaxKept = 256;
  thread_local std::unordered_map<std::string, Picture, TextHash, std::equal_to<>> kept;
  auto it = kept.find(text);
  if (it != kept.end()) return it->second;
  Picture p = parse(text);  // an unknown picture throws and is not kept
  if (kept.size() >= kMaxKept) kept.clear();
  return kept.emplace(std::string(text), std::move(p)).first->second;
}

std::string formatPicture(std::string_view picture, const Value& v) {
  return Picture::cached(picture).format(v);
}

Value deformatPicture(std::string_view picture, std::string_view typed) {
  return Picture::parse(picture).deformat(typed);
}

}  // namespace qaru
