/*
 * Shows the pages of a report in a window with navigation, zoom and printing, and also prints
 * pages without one. Page changes pass through showPage() to refresh(), and zoom changes through
 * setZoom() to applyZoom(), which works out the view's scale from the zoom kind and the room there
 * is. A window made on a preview model writes the page, the zoom and the printed answer back to
 * it, and runPreview() returns that answer once the window closes. The window keeps only a
 * reference to the model, which must outlive it.
 */
#include "framework/qt/preview_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "framework/qt/page_output.hpp"
#include "framework/qt/page_view.hpp"
#include "framework/qt/preview_model_source.hpp"
#include "framework/qt/qt_app.hpp"
#include "framework/qt/qt_error.hpp"

namespace qaru::qt {

PreviewWindow::PreviewWindow(std::shared_ptr<const PageSource> pages, QWidget* parent)
    : QMainWindow(parent), pages_(std::move(pages)) {
  setWindowTitle("Vista Previa");
  view_ = new PageView;
  scroll_ = new QScrollArea;
  scroll_->setBackgroundRole(QPalette::Dark);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setWidget(view_);
  scroll_->setWidgetResizable(false);
  setCentralWidget(scroll_);
  // Has to come before showPage(), because refresh() writes to pageLabel_ without testing it.
  buildActions();
  resize(900, 700);
  showPage(1);
}

PreviewWindow::PreviewWindow(report::PrintPreviewClass& model, QWidget* parent)
    : PreviewWindow(std::make_shared<PreviewModelSource>(model), parent) {
  // Set only after the delegated constructor has run, so its showPage(1) does not overwrite the
  // model's current page, which is read back at the end.
  model_ = &model;
  model.open();
  std::vector<std::string> added;
  for (const auto& item : model.menuItems()) {
    // A previewer opened before may have added its items already.
    if (std::find(added.begin(), added.end(), item.caption) != added.end()) continue;
    added.push_back(item.caption);
    // The action may be chosen long after this loop, so it holds its own copy of the caption.
    const std::string caption = item.caption;
    addMenuItem(caption, [&model, caption] { model.choose(caption); });
  }
  if (!model.userZoomAllowed()) {
    // The report fixed the zoom: the person sees it and cannot change it.
    setZoomPercent(model.zoom());
    // The disabled box is also the flag zoomEnabled() reads, which makes stepZoom() do nothing.
    zoomBox_->setEnabled(false);
    for (QAction* action : zoomActions_) action->setEnabled(false);
  }
  // A model with no current page yet, 0 or less, opens at page 1.
  showPage(model.currentPage() > 0 ? model.currentPage() : 1);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::buildActions() {
  fileMenu_ = menuBar()->addMenu("&Archivo");
  QMenu* viewMenu = menuBar()->addMenu("&Ver");
  QToolBar* bar = addToolBar("Vista Previa");
  bar->setMovable(false);

  QAction* print = fileMenu_->addAction("&Imprimir...");
  print->setShortcut(QKeySequence::Print);
  connect(print, &QAction::triggered, this, [this] { printWithDialog(); });
  // Kept as a mark: addMenuItem() inserts before it, so added items stand between printing and
  // closing.
  extraSeparator_ = fileMenu_->addSeparator();
  QAction* close = fileMenu_->addAction("&Cerrar");
  connect(close, &QAction::triggered, this, &QWidget::close);
  bar->addAction(print);
  bar->addSeparator();

  struct Nav {
    QStyle::StandardPixmap icon;
    const char* text;
    QKeySequence key;
    void (PreviewWindow::*go)();
  };
  const Nav navs[] = {
      {QStyle::SP_MediaSkipBackward, "&Primera página", QKeySequence(Qt::CTRL | Qt::Key_Home), &PreviewWindow::firstPage},
      {QStyle::SP_MediaSeekBackward, "Página &anterior", QKeySequence(Qt::Key_PageUp), &PreviewWindow::previousPage},
      {QStyle::SP_MediaSeekForward, "Página &siguiente", QKeySequence(Qt::Key_PageDown), &PreviewWindow::nextPage},
      {QStyle::SP_MediaSkipForward, "&Última página", QKeySequence(Qt::CTRL | Qt::Key_End), &PreviewWindow::lastPage},
  };
  for (const Nav& nav : navs) {
    QAction* action = viewMenu->addAction(style()->standardIcon(nav.icon), nav.text);
    action->setShortcut(nav.key);
    // The lambda needs a copy of the member pointer, since navs is gone when this method returns.
    auto go = nav.go;
    connect(action, &QAction::triggered, this, [this, go] { (this->*go)(); });
    bar->addAction(action);
    // Placing the page box right after this button makes the bar read first, previous, box, next,
    // last.
    if (nav.go == &PreviewWindow::previousPage) {
      pageBox_ = new QSpinBox;
      // Without pages the range starts at 0, so the box can show the 0 that current_ holds then.
      // Setting the range may move the value, so it comes before the connection; a showPage() at
      // this point would find no pageLabel_.
      pageBox_->setRange(pageCount() > 0 ? 1 : 0, std::max(pageCount(), 1));
      pageBox_->setToolTip("Página");
      connect(pageBox_, &QSpinBox::valueChanged, this, [this](int n) {
        if (n != current_) showPage(n);
      });
      bar->addWidget(pageBox_);
      ofLabel_ = new QLabel(QString(" de %1 ").arg(pageCount()));
      bar->addWidget(ofLabel_);
    }
  }
  bar->addSeparator();
  // The zoom: the two fitting views and the page at a percentage, chosen
  // from the list or typed in.
  zoomBox_ = new QComboBox;
  zoomBox_->setEditable(true);
  // Keeps typed percentages from being added to the list as new entries.
  zoomBox_->setInsertPolicy(QComboBox::NoInsert);
  zoomBox_->addItems({"Página completa", "Ancho de página"});
  // The number goes along as item data, which setZoom() searches to select the matching entry.
  for (int percent : kZoomSteps) zoomBox_->addItem(QString("%1%").arg(percent), percent);
  zoomBox_->setToolTip("Zoom");
  zoomBox_->setMinimumContentsLength(14);
  connect(zoomBox_, &QComboBox::activated, this, [this](int index) {
    // The index is cast to the zoom kind here and back in setZoom(), so the two fitting entries
    // must stay in the enum's order.
    if (index < 2) {
      setZoom(static_cast<PreviewZoom>(index));
    } else {
      setZoomPercent(zoomBox_->itemData(index).toInt());
    }
  });
  connect(zoomBox_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    QString typed = zoomBox_->currentText();
    // "150 %" loses its sign and blanks and becomes 150; text that is no whole number, such as
    // "12.5", takes the other branch.
    typed.remove('%');
    bool number = false;
    const int percent = typed.trimmed().toInt(&number);
    if (number) {
      setZoomPercent(percent);
    } else {
      setZoom(zoom_);  // back to what is shown
    }
  });
  bar->addWidget(zoomBox_);
  viewMenu->addSeparator();
  QAction* zoomIn = viewMenu->addAction("&Acercar");
  // The extra shortcut serves keyboards where plus is the shifted equals key.
  zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  connect(zoomIn, &QAction::triggered, this, [this] { stepZoom(+1); });
  QAction* zoomOut = viewMenu->addAction("A&lejar");
  zoomOut->setShortcut(QKeySequence::ZoomOut);
  connect(zoomOut, &QAction::triggered, this, [this] { stepZoom(-1); });
  zoomActions_ = {zoomIn, zoomOut};
  const char* zoomTexts[] = {"Página &completa", "A&ncho de página", "&100%"};
  // The texts follow the order of the zoom kinds too, as the position is cast.
  for (int i = 0; i < 3; ++i) {
    QAction* action = viewMenu->addAction(zoomTexts[i]);
    connect(action, &QAction::triggered, this, [this, i] { setZoom(static_cast<PreviewZoom>(i)); });
    zoomActions_.push_back(action);
  }
  // Esc closes the preview, as it closes any window.
  auto* leave = new QAction(this);
  leave->setShortcut(Qt::Key_Escape);
  connect(leave, &QAction::triggered, this, &QWidget::close);
  // This action is in no menu or bar, so its shortcut works only once the window itself holds it.
  addAction(leave);
  // The page shown stays in the status bar's own corner; menu hints pass
  // over the bar's message without taking it.
  pageLabel_ = new QLabel;
  statusBar()->addPermanentWidget(pageLabel_);
}

void PreviewWindow::stepZoom(int direction) {
  if (!zoomEnabled()) return;
  // Taken from the scale on view, not from zoomPercent_, so stepping also works from a fitting
  // view. At 96 dpi a scale of 0.072 is 75%.
  const int now = int(std::lround(view_->scale() * 1000.0 / dpi() * 100.0));
  // With no step left in that direction the outermost one is used. The searches take the first
  // match, so the steps must be in rising order.
  int next = direction > 0 ? kZoomSteps.back() : kZoomSteps.front();
  if (direction > 0) {
    for (int step : kZoomSteps)
      if (step > now) {
        next = step;
        break;
      }
  } else {
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
      if (*it < now) {
        next = *it;
        break;
      }
  }
  setZoomPercent(next);
}

// The fallback keeps the percentage computations from dividing by zero.
double PreviewWindow::dpi() const { return logicalDpiX() > 0 ? logicalDpiX() : 96; }

int PreviewWindow::pageCount() const { return pages_ ? pages_->pageCount() : 0; }

void PreviewWindow::showPage(int number) {
  const int count = pageCount();
  // Asking for page 9 of 5 shows page 5. current_ is 0 only when there are no pages.
  current_ = count == 0 ? 0 : std::clamp(number, 1, count);
  if (model_ != nullptr) model_->setCurrentPage(current_);
  refresh();
}

void PreviewWindow::refresh() {
  // Pages count from 1 here and from 0 in the source.
  view_->setPage(current_ > 0 ? std::optional(pages_->page(current_ - 1)) : std::nullopt);
  // Follows setPage() because the fitting scales depend on the new page's size.
  applyZoom();
  if (pageBox_ != nullptr && pageBox_->value() != current_) {
    const QSignalBlocker block(pageBox_);
    pageBox_->setValue(current_);
  }
  pageLabel_->setText(current_ > 0 ? QString("Página %1 de %2").arg(current_).arg(pageCount())
                                   : QString("El informe no tiene páginas"));
  scroll_->verticalScrollBar()->setValue(0);
}

double PreviewWindow::scale() const { return view_->scale(); }

void PreviewWindow::setZoom(PreviewZoom zoom) {
  zoom_ = zoom;
  applyZoom();
  if (zoomBox_ != nullptr) {
    const QSignalBlocker block(zoomBox_);
    if (zoom == PreviewZoom::FitPage || zoom == PreviewZoom::FitWidth) {
      zoomBox_->setCurrentIndex(static_cast<int>(zoom));
    } else {
      const int percent = zoom == PreviewZoom::Actual ? 100 : zoomPercent_;
      const int index = zoomBox_->findData(percent);
      // A percentage that is not in the list leaves the selection alone and shows only as text.
      // The text is set last, since selecting an entry replaces it.
      if (index >= 0) zoomBox_->setCurrentIndex(index);
      zoomBox_->setEditText(QString("%1%").arg(percent));
    }
  }
}

void PreviewWindow::setZoomPercent(int percent) {
  // Typing 1000 gives 400, and setZoom() then writes "400%" back into the box.
  zoomPercent_ = std::clamp(percent, 10, 400);
  setZoom(PreviewZoom::Percent);
}

bool PreviewWindow::zoomEnabled() const { return zoomBox_ != nullptr && zoomBox_->isEnabled(); }

// Turns the zoom kind into pixels per page unit, a thousandth of an inch: at 96 dpi 100% is 0.096,
// and a page 8500 wide takes 816 pixels. Without a page the scale stays as it is.
void PreviewWindow::applyZoom() {
  const auto& page = view_->page();
  if (!page) return;
  const double dpi = this->dpi();
  // A few pixels spare keep rounding from calling up the scroll bars.
  const QSize room = scroll_->viewport()->size() - QSize(2 * PageView::kMargin + 4, 2 * PageView::kMargin + 4);
  // The floor of 50 pixels keeps the scale above zero in a tiny window.
  const double byWidth = std::max(room.width(), 50) / double(page->width);
  const double byHeight = std::max(room.height(), 50) / double(page->height);
  // A whole page needs no scrolling; the other zooms scroll as needed.
  const auto policy = zoom_ == PreviewZoom::FitPage ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  scroll_->setHorizontalScrollBarPolicy(policy);
  scroll_->setVerticalScrollBarPolicy(policy);
  switch (zoom_) {
    case PreviewZoom::FitPage: view_->setScale(std::min(byWidth, byHeight)); break;
    case PreviewZoom::FitWidth: {
      // A vertical scroll bar will take its width once the page is taller.
      const int bar = scroll_->verticalScrollBar()->sizeHint().width();
      const double narrow = std::max(room.width() - bar, 50) / double(page->width);
      // Room is left for the bar only when the page is too tall even at the narrower scale. With a
      // room of 850 by 1000, a 17-pixel bar and a page of 8500 by 11000, narrow is 0.098 and the
      // height 1078, so narrow is used.
      view_->setScale(narrow * page->height > room.height() ? narrow : byWidth);
      break;
    }
    case PreviewZoom::Actual: view_->setScale(dpi / 1000.0); break;
    case PreviewZoom::Percent: view_->setScale(dpi / 1000.0 * zoomPercent_ / 100.0); break;
  }
  // The model keeps the zoom in percent of the page's real size.
  if (model_ != nullptr && model_->userZoomAllowed()) model_->setZoom(int(std::lround(view_->scale() * 1000.0 / dpi * 100.0)));
}

// The window owns the action it returns. An empty function is allowed and makes an item that does
// nothing.
QAction* PreviewWindow::addMenuItem(const std::string& text, std::function<void()> action) {
  auto* item = new QAction(QString::fromStdString(text), this);
  connect(item, &QAction::triggered, this, [action = std::move(action)] {
    if (action) action();
  });
  fileMenu_->insertAction(extraSeparator_, item);
  return item;
}

void PreviewWindow::printTo(QPrinter& printer, int from, int to) {
  // If this throws, neither printed_ nor the model's answer changes; printWithDialog() catches a
  // QtError and shows it.
  if (pages_) printPages(*pages_, printer, from, to);
  printed_ = true;
  // Printed here: closing the preview must not print the pages again.
  if (model_ != nullptr) model_->setAnswer(report::PreviewAnswer::Printed);
}

bool PreviewWindow::printWithDialog() {
  if (pageCount() == 0) return false;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setMinMax(1, pageCount());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The dialog's page numbers count only when a range was chosen; otherwise 0 and 0 are passed on.
  const bool range = printer.printRange() == QPrinter::PageRange;
  try {
    printTo(printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
  } catch (const QtError& e) {
    QMessageBox::warning(this, "Impresión", QString::fromStdString(e.what()));
    return false;
  }
  return true;
}

// show() returns at once, so a local event loop holds the caller until closeEvent() calls
// onClosed_.
void PreviewWindow::runModal() {
  QEventLoop loop;
  onClosed_ = [&loop] { loop.quit(); };
  setWindowModality(Qt::ApplicationModal);
  show();
  loop.exec();
  // The function refers to the local loop, so it must be cleared before that loop goes away.
  onClosed_ = nullptr;
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The fitting zooms depend on the window's size, so the scale is worked out again, and a model
  // that allows zooming gets the new percentage.
  applyZoom();
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (onClosed_) onClosed_();
}

report::PreviewAnswer runPreview(report::PrintPreviewClass& model) {
  ensureApplication();
  // Set before the window opens, so closing without printing or another choice leaves this answer,
  // not one from an earlier preview.
  model.setAnswer(report::PreviewAnswer::Close);
  PreviewWindow window(model);
  window.setWindowState(Qt::WindowMaximized);
  window.runModal();
  return model.answer();
}

void printWithSettings(const PageSource& pages, const report::PrinterSettings& settings) {
  ensureApplication();
  QPrinter printer(QPrinter::HighResolution);
  // Printing to a file wins over a printer name. A named printer must exist, and without a name
  // there must be a default one; otherwise this throws before anything is printed.
  if (settings.printToFile) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(settings.printFileName));
  } else if (!settings.deviceName.empty()) {
    const QString name = QString::fromStdString(settings.deviceName);
    if (QPrinterInfo::printerInfo(name).isNull()) {
      throw QtError("No existe la impresora " + settings.deviceName);
    }
    printer.setPrinterName(name);
  } else if (QPrinterInfo::defaultPrinter().isNull()) {
    throw QtError("No hay una impresora instalada");
  }
  // A count of 0 or less prints one copy.
  printer.setCopyCount(std::max(settings.copies, 1));
  printPages(pages, printer);
}

}  // namespace qaru::qt
