/*
 * Writes a run's pages to numbered files and remembers their names in page order. The constructor
 * settles the folder before any page arrives, and who made the folder decides whether the
 * destructor removes it.
 */
#include "framework/report/page_sink.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "framework/report/error.hpp"
#include "framework/report/page_file.hpp"

namespace qaru::report {

namespace {
std::filesystem::path makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qaru-pages-XXXXXX").string();
  // mkdtemp puts the chosen name over the X's in place, so pattern holds the real folder
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw ReportError("No se pudo crear la carpeta temporal de las páginas del reporte");
  }
  return pattern;
}
}  // namespace

PageFileSink::PageFileSink() : folder_(makeTempFolder()), ownsFolder_(true) {}

PageFileSink::PageFileSink(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec || !std::filesystem::is_directory(folder_)) {
    throw ReportError("No se pudo crear la carpeta de las páginas del reporte " + folder_.string());
  }
  // Page files an earlier run left here are not this run's pages.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("page", 0) == 0 && entry.path().extension() == ".qpg") {
      std::filesystem::remove(entry.path(), ec);
    }
  }
}

PageFileSink::~PageFileSink() {
  std::error_code ec;
  if (ownsFolder_) {
    std::filesystem::remove_all(folder_, ec);
  }
}

void PageFileSink::takePage(Page page) { writePage(page); }

void PageFileSink::writePage(const Page& page) {
  char name[32];
  // The number comes from the list, not from page.number: the first file is page000001.qpg. The
  // name is listed only after the write succeeds, so a failed page does not use up its number.
  std::snprintf(name, sizeof name, "page%06zu.qpg", files_.size() + 1);
  const std::filesystem::path file = folder_ / name;
  writePageFile(page, file);
  files_.push_back(file.string());
}

// The folder stays, and numbering starts again at 1 because it follows the list's size.
void PageFileSink::clear() {
  std::error_code ec;
  for (const std::string& f : files_) std::filesystem::remove(f, ec);
  files_.clear();
}

}  // namespace qaru::report
