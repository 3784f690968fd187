#pragma once
// Pages out of the preview: PDF files, page images and the printer. All of
// them paint through paintPage.
#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "framework/qt/backend.hpp"
#include "framework/qt/page_source.hpp"
#include "framework/report/page.hpp"

namespace qaru::qt {

// The page layout (paper size and orientation, no margins) of a page.
QPageLayout pageLayoutOf(const report::Page& page);

// One PDF file painted page by page as the pages come: the whole-file
// writer and the run's streamed PDF are the same writer. One shape cache
// and, while the pages keep their size, one page layout for the file.
class PdfPageWriter {
 public:
  explicit PdfPageWriter(const std::string& path);
  ~PdfPageWriter();
  PdfPageWriter(const PdfPageWriter&) = delete;
  PdfPageWriter& operator=(const PdfPageWriter&) = delete;

  void add(const report::Page& page);
  // Ends the file; a file without pages gets one blank page. Throws QtError
  // when no file came of it.
  void finish();
  // Stops painting and removes what was painted (the file under its
  // temporary name, PATH.tmp, until finish() gives it its own).
  void abandon();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Prints pages `from`..`to` (from 1, both included; 0 means all) on an
// already set-up printer (a device, or PDF through its output file name).
void printPages(const PageSource& pages, QPrinter& printer, int from = 0, int to = 0);

}  // namespace qaru::qt
