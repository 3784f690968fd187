/*
 * Helpers for the Qt tests: they start Qt without a display, read back what a shell command
 * prints, and build report pages with known content. pdfWords relies on capture to run pdftotext,
 * then turns the printed lines into word records. samplePages makes its texts through text and
 * adds lines and boxes directly.
 */
#include "framework/qt/tests/test_support.hpp"

#include <QDir>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "framework/qt/qt_app.hpp"

namespace qaru::qt::test {

void offscreenApp() {
  // Qt picks its platform when the application object is made, so this must come before
  // ensureApplication; the 1 replaces a value already set.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ensureApplication();
}

std::string outDir() {
  QDir().mkpath(QARU_QT_TEST_OUT);
  return QARU_QT_TEST_OUT;
}

std::string capture(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  // A pipe that cannot be opened gives the same empty string as a command that prints nothing.
  if (pipe == nullptr) return out;
  std::array<char, 4096> buffer{};
  // The count read bounds each append, since the buffer has no terminating zero.
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

std::vector<PdfWord> pdfWords(const std::string& pdfPath) {
  // The paths come from the tests themselves; quoting keeps spaces harmless.
  const std::string html = capture("pdftotext -bbox '" + pdfPath + "' - 2>/dev/null");
  std::vector<PdfWord> words;
  int page = 0;
  const std::regex wordRe(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::istringstream lines(html);
  std::string line;
  while (std::getline(lines, line)) {
    // Counting before the word match gives words the number of the latest page tag, so the first
    // page is 1.
    if (line.find("<page ") != std::string::npos) ++page;
    std::smatch m;
    if (std::regex_search(line, m, wordRe)) {
      words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
  }
  return words;
}

report::TextItem text(int x, int y, int width, int height, const std::string& value,
                      report::Align align) {
  report::TextItem item;
  item.x = x;
  item.y = y;
  item.width = width;
  item.height = height;
  item.text = value;
  item.align = align;
  return item;
}

std::vector<report::Page> samplePages() {
  std::vector<report::Page> pages;
  for (int n = 1; n <= 2; ++n) {
    report::Page page;
    page.number = n;
    page.width = 14000;
    page.height = 11000;
    page.landscape = true;
    auto title = text(4000, 300, 6000, 250, "INFORME COLUMNARIO RESUMIDO", report::Align::Center);
    title.font.points = 12;
    title.font.bold = true;
    page.items.push_back(title);
    page.items.push_back(text(11500, 300, 2000, 200, "Pagina " + std::to_string(n), report::Align::Right));
    page.items.push_back(report::LineItem{240, 1600, 13553, 1600, 15, 0x000000});
    page.items.push_back(report::BoxItem{240, 1688, 13313, 8344, 10, 0x808080, false, 0xFFFFFF});
    // Rows are 180 high and 200 apart, leaving a gap of 20: on page 2, row 4 sits at y 2600 and
    // reads "Empleado204".
    for (int row = 0; row < 5; ++row) {
      page.items.push_back(text(400, 1800 + row * 200, 2500, 180,
                                "Empleado" + std::to_string(n * 100 + row)));
    }
    auto footer = text(400, 10100, 4000, 200, "Gran Total de las Columnas:");
    footer.font.italic = true;
    footer.font.color = 0x0000C0;
    page.items.push_back(footer);
    pages.push_back(page);
  }
  return pages;
}

}  // namespace qaru::qt::test
