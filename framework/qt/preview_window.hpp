#pragma once
// The print preview: the report's pages one at a time, with page navigation,
// zoom, printing to any installed printer or to PDF, and the commands a
// report adds to it (the export of the preview data, for one).
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/qt/backend.hpp"
#include "framework/qt/page_source.hpp"
#include "framework/report/print_preview.hpp"
#include "framework/report/printer_settings.hpp"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPrinter;
class QScrollArea;
class QSpinBox;

namespace qaru::qt {

class PageView;

enum class PreviewZoom { FitPage, FitWidth, Actual, Percent };

class PreviewWindow : public QMainWindow {
 public:
  explicit PreviewWindow(std::shared_ptr<const PageSource> pages, QWidget* parent = nullptr);
  // A report's preview: its pages, the page it shows and the menu items its
  // previewer adds in open(); the model learns the page shown, the zoom and
  // whether the person printed.
  explicit PreviewWindow(report::PrintPreviewClass& model, QWidget* parent = nullptr);
  ~PreviewWindow() override;

  int pageCount() const;
  int currentPage() const { return current_; }  // from 1; 0 without pages
  void showPage(int number);                     // clamped to the pages there are
  void firstPage() { showPage(1); }
  void previousPage() { showPage(current_ - 1); }
  void nextPage() { showPage(current_ + 1); }
  void lastPage() { showPage(pageCount()); }

  void setZoom(PreviewZoom zoom);
  // A zoom in percent of the page's real size (10 to 400).
  void setZoomPercent(int percent);
  // Ctrl++ and Ctrl+-: the next percentage of the list up or down.
  void stepZoom(int direction);
  static constexpr std::array<int, 9> kZoomSteps = {25, 50, 75, 100, 125, 150, 200, 300, 400};
  PreviewZoom zoom() const { return zoom_; }
  bool zoomEnabled() const;
  double scale() const;  // screen pixels per thousandth of an inch

  // A command of the report in the preview's "Archivo" menu.
  QAction* addMenuItem(const std::string& text, std::function<void()> action);

  // Prints pages from..to (from 1, 0 = all) on a printer already set up.
  void printTo(QPrinter& printer, int from = 0, int to = 0);
  // The printer dialog, then the pages it asks for. True when printed.
  bool printWithDialog();
  bool printed() const { return printed_; }

  // Shows the window and waits in a nested event loop until it is closed.
  void runModal();

  PageView* pageView() const { return view_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildActions();
  void refresh();
  void applyZoom();
  double dpi() const;

  std::shared_ptr<const PageSource> pages_;
  report::PrintPreviewClass* model_ = nullptr;
  int current_ = 0;
  PreviewZoom zoom_ = PreviewZoom::FitPage;
  int zoomPercent_ = 100;
  std::vector<QAction*> zoomActions_;
  bool printed_ = false;
  PageView* view_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QSpinBox* pageBox_ = nullptr;
  QLabel* ofLabel_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QAction* extraSeparator_ = nullptr;
  std::function<void()> onClosed_;
};

}  // namespace qaru::qt
