#include "framework/report/format.hpp"

#if __has_include("framework/runtime/picture.hpp")
#include "framework/runtime/picture.hpp"
#define QARU_HAVE_PICTURE 1
#else
#include <cctype>
#include <cmath>
#include <cstdio>
#include "framework/runtime/date.hpp"
#endif

namespace qaru::report {

#ifdef QARU_HAVE_PICTURE
std::string formatValue(std::string_view picture, const Value& value) { return formatPicture(picture, value); }
#else
// Until the runtime's pictures land: the few the report layer's own files use.
std::string formatValue(std::string_view picture, const Value& value) {
  if (!picture.empty() && picture[0] == '@') picture.remove_prefix(1);
  if (picture.empty()) return value.toText();
  char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(picture[0])));
  std::string rest(picture.substr(1));
  if (kind == 's') return value.toText();
  if (kind == 'd') {
    Date d = static_cast<Date>(value.toNumber());
    if (d == 0) return {};
    Ymd ymd = ymdFromDate(d);
    char sep = rest.size() > 1 ? rest[1] : '/';
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d%c%02d%c%04d", ymd.day, sep, ymd.month, sep, ymd.year);
    return buf;
  }
  if (kind == 'p') {
    long n = std::lround(value.toNumber());
    std::string body = rest.substr(0, rest.size() - 1);
    std::string digits = std::to_string(n);
    std::string out = body;
    int slots = 0;
    for (char c : body) slots += (c == '<' || c == '#');
    while (static_cast<int>(digits.size()) < slots) digits.insert(digits.begin(), ' ');
    std::size_t k = 0;
    for (char& c : out) {
      if (c == '<' || c == '#') c = digits[k++];
    }
    return out;
  }
  bool zero = !rest.empty() && rest[0] == '0';
  int decimals = 0;
  auto dot = rest.find('.');
  int width = std::atoi(rest.c_str());
  if (dot != std::string::npos) decimals = std::atoi(rest.c_str() + dot + 1);
  char buf[64];
  const double scale = std::pow(10.0, decimals);
  const double v = std::round(value.toNumber() * scale) / scale;
  if (zero) {
    std::snprintf(buf, sizeof buf, "%0*.*f", width, decimals, v);
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  const std::string plain = buf;
  std::size_t end = plain.find('.');
  if (end == std::string::npos) end = plain.size();
  const std::size_t lead = (plain[0] == '-') ? 1 : 0;
  std::string s = plain.substr(0, lead);
  for (std::size_t i = lead; i < end; ++i) {
    if (i > lead && (end - i) % 3 == 0) s += ',';
    s += plain[i];
  }
  s += plain.substr(end);
  if (static_cast<int>(s.size()) < width) s = std::string(width - s.size(), ' ') + s;
  return s;
}
#endif

}  // namespace qaru::report
