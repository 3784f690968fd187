/*
 * Scores a candidate text by the percentage of query words it contains. Match cuts the query into
 * words and looks for each one separately, so word order plays no part.
 */
#include "framework/window/fuzzy_matcher.hpp"

#include <string>
#include <vector>

#include "framework/runtime/text.hpp"

namespace qaru {

namespace {
std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  std::string w;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == ',' || c == '.' || c == ';') {
      // The clear() below matters: a moved-from string has no guaranteed content.
      if (!w.empty()) out.push_back(std::move(w));
      w.clear();
    } else {
      w.push_back(c);
    }
  }
  if (!w.empty()) out.push_back(std::move(w));
  return out;
}
}  // namespace

void FuzzyMatcher::SetOption(int option, int value) {
  if (option == NoCase) noCase_ = value != 0;
  if (option == WordOnly) wordOnly_ = value != 0;
}

int FuzzyMatcher::GetOption(int option) const {
  if (option == NoCase) return noCase_ ? 1 : 0;
  if (option == WordOnly) return wordOnly_ ? 1 : 0;
  return 0;
}

int FuzzyMatcher::Match(std::string_view text, std::string_view query) const {
  std::string t = noCase_ ? upper(text) : std::string(text);
  std::vector<std::string> q = words(noCase_ ? upper(query) : std::string(query));
  // An empty query, or one of separators alone, scores 0; this also keeps the division below from
  // dividing by zero.
  if (q.empty()) return 0;
  std::vector<std::string> tw = words(t);
  int found = 0;
  for (const std::string& w : q) {
    bool hit = false;
    if (wordOnly_) {
      for (const std::string& x : tw) hit = hit || x == w;
    } else {
      hit = t.find(w) != std::string::npos;
    }
    found += hit ? 1 : 0;
  }
  // Integer division drops the fraction: 2 of 3 words give 66.
  return found * 100 / static_cast<int>(q.size());
}

}  // namespace qaru
