#pragma once
// Pages out of the preview: PDF files, page images and the printer. All of
// them paint through paintPage.
#include <QPrinter>
#include <string>
#include <vector>

#include "framework/qt/backend.hpp"
#include "framework/qt/page_source.hpp"
#include "framework/report/page.hpp"

namespace qaru::qt {

// The page layout (paper size and orientation, no margins) of a page.
QPageLayout pageLayoutOf(const report::Page& page);

// Prints pages `from`..`to` (from 1, both included; 0 means all) on an
// already set-up printer (a device, or PDF through its output file name).
void printPages(const PageSource& pages, QPrinter& printer, int from = 0, int to = 0);

}  // namespace qaru::qt
