#pragma once
// The lines a report printed, read back from its page files: each line the
// texts at one height, left to right, clipped, blank texts left out.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/report/page_file.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/script_driver.hpp"
#include "reports/common/module_report.hpp"

namespace qaru::statistics::testing {

using Lines = std::vector<std::vector<std::string>>;

inline std::string trimmed(const std::string& s) {
  const std::string c = clip(s);
  const std::size_t first = c.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : c.substr(first);
}

inline Lines printedLines(const reports::ModuleReport& r) {
  Lines out;
  for (const std::string& file : r.previewPages()) {
    std::map<int, std::multimap<int, std::string>> rows;
    for (const report::PageItem& item : report::readPageFile(file).items)
      if (const auto* t = std::get_if<report::TextItem>(&item))
        if (!clip(t->text).empty()) rows[t->y].emplace(t->x, trimmed(t->text));
    for (const auto& [y, row] : rows) {
      std::vector<std::string> line;
      for (const auto& [x, text] : row) line.push_back(text);
      out.push_back(std::move(line));
    }
  }
  return out;
}

// Runs the report to the screen under the script and keeps its pages.
inline void runToScreen(reports::ModuleReport& r, const std::string& window) {
  ScriptDriver driver = ScriptDriver::fromText("device Pantalla\nwindow " + window + "\npreview close\n");
  try {
    DriverScope scope(driver);
    r.run();
    driver.finish();
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what() << "\n" << driver.transcriptText();
  }
}

// The lines that begin with `first`.
inline Lines linesStarting(const Lines& lines, const std::string& first) {
  Lines out;
  for (const auto& l : lines)
    if (!l.empty() && l.front() == first) out.push_back(l);
  return out;
}

}  // namespace qaru::statistics::testing
