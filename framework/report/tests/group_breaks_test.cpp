/*
 * Feeds lines of break values to GroupBreaks and checks what observe() answers for each. The
 * answer is the number of outer levels that go on unchanged, so 0 starts every group anew and the
 * full level count means no break. One test walks a table of cases; the other resets the state and
 * then passes a line of the wrong width.
 */
#include "framework/report/group_breaks.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qaru::report {
namespace {

struct BreakCase {
  const char* name;
  std::size_t levels;
  std::vector<std::vector<Value>> lines;
  // Levels run outermost first: with two of them, A 1 followed by A 2 gives 1, because level 0
  // goes on and level 1 changes.
  std::vector<std::size_t> expected;  // observe() per line
};

TEST(GroupBreaks, TableOfCases) {
  const std::vector<BreakCase> cases = {
      {"no breaks: every line continues", 0, {{}, {}, {}}, {0, 0, 0}},
      {"first line opens all levels", 2, {{"A", 1}}, {0}},
      {"equal values stay in the group", 1, {{"A"}, {"A"}, {"A"}}, {0, 1, 1}},
      {"a change ends the group", 1, {{"A"}, {"B"}, {"B"}, {"A"}}, {0, 0, 1, 0}},
      {"inner change keeps the outer group", 2, {{"A", 1}, {"A", 2}, {"A", 2}}, {0, 1, 2}},
      {"outer change ends the inner group too, even with an equal inner value",
       2,
       {{"A", 1}, {"B", 1}},
       {0, 0}},
      {"trailing blanks do not make a new value", 1, {{"ABC"}, {"ABC   "}}, {0, 1}},
      {"leading blanks do", 1, {{"ABC"}, {" ABC"}}, {0, 0}},
      {"numbers compare as numbers", 1, {{Value(2)}, {Value(2.0)}, {Value(3)}}, {0, 1, 0}},
      {"a number never equals its text", 1, {{Value(1)}, {Value("1")}}, {0, 0}},
      {"five levels, the middle one changes",
       5,
       {{"a", "b", "c", "d", "e"}, {"a", "b", "X", "d", "e"}},
       {0, 2}},
      {"letter case matters", 1, {{"abc"}, {"ABC"}}, {0, 0}},
  };
  for (const BreakCase& c : cases) {
    // A fresh object per case, since a line is judged against the one before it and would
    // otherwise see the previous case.
    GroupBreaks breaks(c.levels);
    std::vector<std::size_t> got;
    for (const auto& line : c.lines) got.push_back(breaks.observe(line));
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

TEST(GroupBreaks, ResetStartsOverAndWrongWidthIsRefused) {
  GroupBreaks breaks(1);
  breaks.observe({"A"});
  EXPECT_EQ(breaks.observe({"A"}), 1u);
  breaks.reset();
  EXPECT_FALSE(breaks.started());
  EXPECT_EQ(breaks.observe({"A"}), 0u);
  // The object was built for one level, so a line with two values has no meaning for it.
  EXPECT_THROW(breaks.observe({"A", "B"}), std::invalid_argument);
}

}  // namespace
}  // namespace qaru::report
