/*
 * Each observe call compares a line's keys with last_ and then stores them there, so calls must
 * follow print order.
 */
#include "framework/report/group_breaks.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

namespace qaru::report {

namespace {
std::string_view withoutTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
}  // namespace

bool sameBreakValue(const Value& a, const Value& b) {
  if (a.isNumber() != b.isNumber()) return false;
  if (a.isNumber()) return a.toNumber() == b.toNumber();
  return withoutTrailingBlanks(a.textView()) == withoutTrailingBlanks(b.textView());
}

std::size_t GroupBreaks::observe(const std::vector<Value>& keys) {
  if (keys.size() != levels_)
    throw std::invalid_argument("GroupBreaks: wrong number of break values");
  std::size_t changed = levels_;
  if (!started_) {
    changed = 0;
  } else {
    // The first difference ends the search: {1, 5, 9} after {1, 4, 9} gives 1, although level 2 is
    // equal.
    for (std::size_t i = 0; i < levels_; ++i) {
      if (!sameBreakValue(keys[i], last_[i])) {
        changed = i;
        break;
      }
    }
  }
  started_ = true;
  last_ = keys;
  return changed;
}

void GroupBreaks::reset() {
  // With this false, the next observe returns 0 without reading the emptied last_.
  started_ = false;
  last_.clear();
}

}  // namespace qaru::report
