#include "framework/runtime/printable.hpp"

#include <gtest/gtest.h>

namespace qaru {
namespace {

TEST(Printable, ControlBytesAndBrokenUtf8AreShownNotSent) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"press ?OkButton", "press ?OkButton"},
      {"Años, señal: ñ €", "Años, señal: ñ €"},
      {"a\tb", "a\tb"},
      {"\x1b]0;titulo\x07", "\\x1B]0;titulo\\x07"},
      {"\x1b[2J", "\\x1B[2J"},
      {"x\ry\n", "x\\x0Dy\\x0A"},
      {"\x7f", "\\x7F"},
      {"\xc2\x9b" "31m", "\\xC2\\x9B31m"},  // the one-byte CSI of C1
      {"\xff\xfe", "\\xFF\\xFE"},
      {"\xc3", "\\xC3"},                    // cut in the middle of a letter
      {"\xc0\xaf", "\\xC0\\xAF"},           // overlong "/"
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {std::string("a\0b", 3), "a\\x00b"},
  };
  for (const Case& c : cases) EXPECT_EQ(printable(c.in), c.out) << c.out;
}

}  // namespace
}  // namespace qaru
