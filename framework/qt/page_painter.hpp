#pragma once
// The one paint routine of the page model. The preview, the printer and page
// images call it, so what a person sees is what is printed; the PDF writer
// shapes its texts the same way and places them by the same rule
// (placeText).
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <memory>

#include "framework/report/page.hpp"

namespace qaru::qt {

// The Qt font for a report font, sized for a painter whose logical unit is a
// thousandth of an inch on a device of `deviceDpi` dots per inch.
QFont reportFont(const report::Font& font, double deviceDpi);

// Paints the page into `target` (device coordinates of the painter): the
// page's paper, thousandths of an inch, is stretched onto the rectangle.
// The painter's state is restored afterwards.
void paintPage(const report::Page& page, QPainter& painter, const QRectF& target);

// Texts shaped on one device, kept from page to page by a caller that paints
// many pages on it (the printer): headings, labels and names come again on
// every page, and shaping a text is most of what painting it costs.
class ShapeCache {
 public:
  ShapeCache();
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;
  struct Texts;

 private:
  friend class TextState;
  std::unique_ptr<Texts> texts_;
};
// paintPage with the texts shaped on earlier pages of the same device.
void paintPage(const report::Page& page, QPainter& painter, const QRectF& target, ShapeCache& cache);

// The paper outline of a page in device pixels at `dpi`.
QRectF pageRectAt(const report::Page& page, double dpi);

}  // namespace qaru::qt
