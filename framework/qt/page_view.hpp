#pragma once
// The widget that shows one page of the preview on its paper, at a scale.
#include <QWidget>
#include <optional>

#include "framework/report/page.hpp"

namespace qaru::qt {

class PageView : public QWidget {
 public:
  explicit PageView(QWidget* parent = nullptr);

  void setPage(std::optional<report::Page> page);
  const std::optional<report::Page>& page() const { return page_; }

  // Screen pixels per thousandth of an inch.
  void setScale(double pixelsPerThousandth);
  double scale() const { return scale_; }

  QSize sizeHint() const override;

  static constexpr int kMargin = 12;  // grey around the paper

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<report::Page> page_;
  double scale_ = 0.096;
};

}  // namespace qaru::qt
