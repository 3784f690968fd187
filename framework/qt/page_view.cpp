/*
 * Shows one page as white paper on a grey ground: a new page or scale resizes the widget to
 * sizeHint() and repaints it through paintPage().
 */
#include "framework/qt/page_view.hpp"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "framework/qt/page_painter.hpp"

namespace qaru::qt {

PageView::PageView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(grey);
}

void PageView::setPage(std::optional<report::Page> page) {
  page_ = std::move(page);
  resize(sizeHint());
  update();
}

void PageView::setScale(double pixelsPerThousandth) {
  // Zero or a negative scale falls back to 0.096, which is 96 pixels an inch.
  scale_ = pixelsPerThousandth > 0 ? pixelsPerThousandth : 0.096;
  resize(sizeHint());
  update();
}

QSize PageView::sizeHint() const {
  if (!page_) return {2 * kMargin, 2 * kMargin};
  // Part pixels round up: 8268 thousandths at 0.096 are 793.728, so 794 plus two margins of 12
  // make 818.
  return {int(std::ceil(page_->width * scale_)) + 2 * kMargin,
          int(std::ceil(page_->height * scale_)) + 2 * kMargin};
}

void PageView::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!page_) return;
  QPainter painter(this);
  const QRectF paper(kMargin, kMargin, page_->width * scale_, page_->height * scale_);
  painter.fillRect(paper.translated(3, 3), QColor(64, 64, 64));  // shadow
  painter.fillRect(paper, Qt::white);
  paintPage(*page_, painter, paper);
}

}  // namespace qaru::qt
