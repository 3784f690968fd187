#pragma once
// Pages out of the preview: PDF files, page images and the printer. All of
// them paint through paintPage.
#include <QPrinter>
#include <string>
#include <vector>

#include "framework/qt/page_source.hpp"
#include "framework/report/page.hpp"

namespace qaru::qt {

// The page layout (paper size and orientation, no margins) of a page.
QPageLayout pageLayoutOf(const report::Page& page);

// Writes every page of the source to a PDF at each page's paper size.
// Throws QtError with a message for the user when the file cannot be written.
void writePdf(const PageSource& pages, const std::string& path);
void writePdf(const std::vector<report::Page>& pages, const std::string& path);

// The pages of a run beside its base file name (base "/tmp/run/R" gives
// "/tmp/run/R.pdf"); returns the path written.
std::string writePdfBeside(const PageSource& pages, const std::string& baseFileName);

// Writes one page as a PNG image at `dpi` dots per inch on white paper.
void renderPng(const report::Page& page, const std::string& path, double dpi = 96);

// Prints pages `from`..`to` (from 1, both included; 0 means all) on an
// already set-up printer (a device, or PDF through its output file name).
void printPages(const PageSource& pages, QPrinter& printer, int from = 0, int to = 0);

}  // namespace qaru::qt
