#pragma once
// Scores how well a typed text matches a candidate, for search boxes.
// Option 1 (NoCase): letters match in any case. Option 2 (WordOnly): each
// typed word must match a whole word of the candidate, not part of one.
#include <string_view>

namespace qaru {

class FuzzyMatcher {
 public:
  enum Option { NoCase = 1, WordOnly = 2 };
  void Init() {
    noCase_ = false;
    wordOnly_ = false;
  }
  void Kill() {}
  void SetOption(int option, int value);
  int GetOption(int option) const;
  // 0..100: the share of the query's words found in the text.
  int Match(std::string_view text, std::string_view query) const;

 private:
  bool noCase_ = false;
  bool wordOnly_ = false;
};

}  // namespace qaru
