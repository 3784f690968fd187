#pragma once
// Shared pieces of the Qt backend tests: the offscreen application, the
// folder for screenshots and a runner for poppler's command-line tools.
#include <string>
#include <vector>

#include "framework/report/page.hpp"

namespace qaru::qt::test {

// The application on the offscreen platform, whatever display is around.
void offscreenApp();

// A folder under the build tree that keeps the test's pictures and files.
std::string outDir();

// Runs a command and returns what it printed on standard output.
std::string capture(const std::string& command);

// A word found by pdftotext -bbox: page from 1, position in points.
struct PdfWord {
  int page = 0;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;
};
std::vector<PdfWord> pdfWords(const std::string& pdfPath);

// A text item with the usual report font at a position.
report::TextItem text(int x, int y, int width, int height, const std::string& value,
                      report::Align align = report::Align::Left);

// Two pages in the shape of a report: a header, some lines and a footer.
std::vector<report::Page> samplePages();

}  // namespace qaru::qt::test
