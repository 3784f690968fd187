#pragma once
// The outputs of a report run set against the files kept beside the tests:
// the comma-separated file and the bundle byte for byte, the page files byte
// for byte, and the PDF's words with their places. QARU_UPDATE_GOLDEN=1
// writes the files afresh from the run instead of comparing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "framework/qt/tests/test_support.hpp"
#include "framework/runtime/testing/file_text.hpp"

namespace qaru::columnar::testing {

inline std::filesystem::path goldenDir() {
  return QARU_COLUMNAR_GOLDEN;
}

inline bool updatingGolden() {
  const char* v = std::getenv("QARU_UPDATE_GOLDEN");
  return v && std::string(v) == "1";
}

// Compares a produced text with the kept file `name`, or keeps it.
inline void expectGolden(const std::string& name, const std::string& produced) {
  const std::filesystem::path kept = goldenDir() / name;
  if (updatingGolden()) {
    std::filesystem::create_directories(goldenDir());
    std::ofstream(kept, std::ios::binary) << produced;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(kept)) << kept;
  EXPECT_TRUE(fileText(kept) == produced) << name << " differs from " << kept;
}

// The words of a PDF, one a line: page, left, top, right (points, one
// decimal) and the word, top to bottom and left to right, so that a word
// that moves changes its own line only.
inline std::string pdfWordLines(const std::string& pdf) {
  std::vector<qt::test::PdfWord> words = qt::test::pdfWords(pdf);
  std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
    return std::tie(a.page, a.yMin, a.xMin) < std::tie(b.page, b.yMin, b.xMin);
  });
  std::string out;
  char buf[64];
  for (const qt::test::PdfWord& w : words) {
    std::snprintf(buf, sizeof buf, "%d %.1f %.1f %.1f ", w.page, w.xMin, w.yMin, w.xMax);
    out += buf + w.text + "\n";
  }
  return out;
}

// A text with every occurrence of `from` replaced by `to`.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace qaru::columnar::testing
