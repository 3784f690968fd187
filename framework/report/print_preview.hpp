#pragma once
// The print preview as a model: the page files of a run, the page shown and
// the zoom. The screen layer draws it; a derived previewer adds its own menu
// items (an export command) in open().
#include <functional>
#include <string>
#include <vector>

#include "framework/report/page.hpp"
#include "framework/report/page_sink.hpp"

namespace qaru::report {

// What the preview's answer leaves to do: Print sends the pages to the
// printer of the run's settings; Printed means the person printed from the
// preview itself, so nothing is left to send.
enum class PreviewAnswer { Close, Print, Printed };

class PrintPreviewClass {
 public:
  struct MenuItem {
    std::string caption;
    std::function<void()> action;
  };

  virtual ~PrintPreviewClass() = default;

  void setPages(PreviewPageList pages);
  const PreviewPageList& pages() const { return pages_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }

  // Called when the preview window opens; a derived previewer adds its items here.
  virtual void open() {}
  void addMenuItem(std::string caption, std::function<void()> action);
  const std::vector<MenuItem>& menuItems() const { return menu_; }
  // Runs the item of that caption; false when there is none.
  bool choose(const std::string& caption);

  // The page shown, from 1 (0 when there are no pages); out-of-range numbers are kept inside.
  int currentPage() const { return current_; }
  void setCurrentPage(int n);
  void nextPage() { setCurrentPage(current_ + 1); }
  void previousPage() { setCurrentPage(current_ - 1); }
  // Reads the current page's file, or page n (from 1); throws ReportError
  // when there is no such page or its file cannot be read.
  Page loadCurrentPage() const { return loadPage(current_); }
  Page loadPage(int n) const;

  // Zoom in percent of the page's real size; the user may change it when allowed.
  int zoom() const { return zoom_; }
  bool setZoom(int percent);  // false (unchanged) when zooming is not allowed or out of 10..400
  void allowUserZoom(bool allow) { allowZoom_ = allow; }
  bool userZoomAllowed() const { return allowZoom_; }

  // What the user asked for when closing the preview.
  PreviewAnswer answer() const { return answer_; }
  void setAnswer(PreviewAnswer a) { answer_ = a; }

 private:
  PreviewPageList pages_;
  std::vector<MenuItem> menu_;
  int current_ = 0;
  int zoom_ = 100;
  bool allowZoom_ = false;
  PreviewAnswer answer_ = PreviewAnswer::Close;
};

}  // namespace qaru::report
