#pragma once
// Group-break logic on its own: each printed line brings its break values,
// outermost first, and is compared with the last printed line. A change at a
// level ends the groups of that level and of every level inside it.
#include <cstddef>
#include <vector>

#include "framework/runtime/value.hpp"

namespace qaru::report {

// Numbers compare as numbers; texts compare exactly with trailing blanks
// ignored (fixed-length fields are blank-padded); a number never equals a text.
bool sameBreakValue(const Value& a, const Value& b);

class GroupBreaks {
 public:
  explicit GroupBreaks(std::size_t levels) : levels_(levels) {}

  // The outermost level whose value differs from the last observed line's,
  // or levels() when none does. The first line opens every level: 0.
  // Throws std::invalid_argument when keys.size() != levels().
  std::size_t observe(const std::vector<Value>& keys);

  std::size_t levels() const { return levels_; }
  bool started() const { return started_; }
  void reset();

 private:
  std::size_t levels_;
  bool started_ = false;
  std::vector<Value> last_;
};

}  // namespace qaru::report
