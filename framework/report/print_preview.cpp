/*
 * Keeps the preview's state: page files, page shown, menu and zoom. Pages are read from disk when
 * asked for, so the files must outlive the preview's use of them.
 */
#include "framework/report/print_preview.hpp"

#include <algorithm>

#include "framework/report/error.hpp"
#include "framework/report/page_file.hpp"

namespace qaru::report {

void PrintPreviewClass::setPages(PreviewPageList pages) {
  pages_ = std::move(pages);
  current_ = pages_.empty() ? 0 : 1;
}

void PrintPreviewClass::addMenuItem(std::string caption, std::function<void()> action) {
  menu_.push_back({std::move(caption), std::move(action)});
}

bool PrintPreviewClass::choose(const std::string& caption) {
  for (const MenuItem& m : menu_) {
    if (m.caption == caption) {
      // An item without an action still counts as found.
      if (m.action) m.action();
      return true;
    }
  }
  return false;
}

void PrintPreviewClass::setCurrentPage(int n) {
  // Handled first because clamp needs its lower bound not above the upper, and with no pages they
  // would be 1 and 0.
  if (pages_.empty()) {
    current_ = 0;
    return;
  }
  current_ = std::clamp(n, 1, pageCount());
}

Page PrintPreviewClass::loadPage(int n) const {
  if (n < 1 || n > pageCount())
    throw ReportError("La vista previa no tiene la página " + std::to_string(n));
  return readPageFile(pages_[static_cast<std::size_t>(n - 1)]);
}

bool PrintPreviewClass::setZoom(int percent) {
  if (!allowZoom_ || percent < 10 || percent > 400) return false;
  zoom_ = percent;
  return true;
}

}  // namespace qaru::report
