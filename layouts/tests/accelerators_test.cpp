// No two controls of one window answer the same Alt letter: the second would
// never be reached from the keyboard.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "layouts/criteria_layouts.hpp"
#include "layouts/qaru001.hpp"
#include "layouts/qaru016.hpp"
#include "layouts/qaru055.hpp"

namespace qaru::layouts {
namespace {

// The letter after a lone "&", lower case (ASCII letters only); 0 without one.
char mnemonic(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
  }
  return 0;
}

TEST(Accelerators, NoTwoControlsOfAWindowShareOne) {
  const std::vector<std::pair<const char*, const WindowLayout*>> windows = {
      {"QARU001", &qaru001()}, {"QARU002", &qaru002()}, {"QARU003", &qaru003()},
      {"QARU004", &qaru004()}, {"QARU005", &qaru005()}, {"QARU006", &qaru006()},
      {"QARU016", &qaru016()}, {"QARU026", &qaru026()}, {"QARU027", &qaru027()},
      {"QARU028", &qaru028()}, {"QARU034", &qaru034()}, {"QARU035", &qaru035()},
      {"QARU055", &qaru055()}, {"QARU056", &qaru056()},
  };
  for (const auto& [name, layout] : windows) {
    std::map<char, std::vector<std::string>> used;
    for (const ControlDef& c : layout->controls)
      if (char m = mnemonic(c.text)) used[m].push_back(c.useName);
    for (const auto& [letter, controls] : used)
      EXPECT_EQ(controls.size(), 1u) << name << ": Alt+" << letter << " is " << controls.front() << " and "
                                     << controls.back();
  }
}

}  // namespace
}  // namespace qaru::layouts
