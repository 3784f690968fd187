#include "framework/qt/page_painter.hpp"

#include <QColor>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPen>
#include <QString>
#include <optional>
#include <string>
#include <unordered_map>
#include <type_traits>

namespace qaru::qt {
namespace {

QColor rgb(std::uint32_t color) {
  return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

QPen penFor(int width, std::uint32_t color) {
  // A zero width would be Qt's cosmetic one-pixel pen: on a 1200 dpi printer
  // that is a hairline nobody sees, so the thinnest line is a thousandth.
  QPen pen(rgb(color));
  pen.setWidthF(width > 0 ? width : 1);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

Qt::Alignment horizontal(report::Align align) {
  switch (align) {
    case report::Align::Center: return Qt::AlignHCenter;
    case report::Align::Right: return Qt::AlignRight;
    case report::Align::Left: break;
  }
  return Qt::AlignLeft;
}

}  // namespace

// A text in one font, measured and shaped once.
struct Shaped {
  double advance = 0;
  QList<QGlyphRun> runs;  // glyphs placed from the text's top left corner
};

// The shaped texts of each font ("face|points|bold|italic|underline").
struct ShapeCache::Texts {
  std::unordered_map<std::string, QHash<QString, Shaped>> byFont;
};

ShapeCache::ShapeCache() : texts_(std::make_unique<Texts>()) {}
ShapeCache::~ShapeCache() = default;

// The font and pen of the texts painted last: a page repeats one font and
// one colour for hundreds of texts, and each change is a state change that
// a PDF records.
class TextState {
 public:
  TextState(QPainter& painter, double dpi, ShapeCache& cache)
      : painter_(painter), dpi_(dpi), cache_(*cache.texts_) {}

  const QFontMetricsF& use(const report::Font& f) {
    if (!metrics_ || f.face != font_.face || f.points != font_.points || f.bold != font_.bold ||
        f.italic != font_.italic || f.underline != font_.underline) {
      font_ = f;
      qfont_ = reportFont(f, dpi_);
      painter_.setFont(qfont_);
      metrics_.emplace(qfont_, painter_.device());
      // Texts of every font stay shaped: a page that goes from its heading
      // font to its detail font and back keeps both.
      shaped_ = &cache_.byFont[f.face + '|' + std::to_string(f.points) + '|' + char('0' + f.bold) +
                               char('0' + f.italic) + char('0' + f.underline)];
    }
    if (!penSet_ || color_ != f.color) {
      painter_.setPen(rgb(f.color));
      color_ = f.color;
      penSet_ = true;
    }
    return *metrics_;
  }
  // Lines and boxes set pens of their own.
  void penChanged() { penSet_ = false; }
  // A text in the current font, measured and shaped once: the same texts
  // come again and again (marks, headings, totals), and shaping one is most
  // of what painting it costs.
  const Shaped& shaped(const QString& text) {
    auto it = shaped_->constFind(text);
    if (it != shaped_->constEnd()) return *it;
    if (shaped_->size() >= 4096) shaped_->clear();
    Shaped s;
    QTextLayout layout(text, qfont_, painter_.device());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    s.advance = line.horizontalAdvance();
    s.runs = layout.glyphRuns();
    return *shaped_->insert(text, std::move(s));
  }

 private:
  QPainter& painter_;
  double dpi_;
  report::Font font_;
  QFont qfont_;
  std::optional<QFontMetricsF> metrics_;
  std::uint32_t color_ = 0;
  bool penSet_ = false;
  ShapeCache::Texts& cache_;
  QHash<QString, Shaped>* shaped_ = nullptr;  // the current font's, set by use()
};

namespace {

void paintText(const report::TextItem& item, QPainter& painter, TextState& state) {
  if (item.text.empty()) return;
  const QFontMetricsF& metrics = state.use(item.font);
  const QString text = QString::fromStdString(item.text);
  if (item.width <= 0) {
    // No box: the text starts at its position and is never cut.
    painter.drawText(QPointF(item.x, item.y + metrics.ascent()), text);
    return;
  }
  // A single line that fits its box is drawn at its baseline: no text layout
  // and no clip, which a PDF would otherwise carry for every text of a page.
  // (Aligned right or centred, the layout leaves trailing blanks out of the
  // line's width; such texts keep the layout.)
  const bool trailingBlank = item.align != report::Align::Left && text.endsWith(QChar(' '));
  if (!trailingBlank && !text.contains(QChar('\n'))) {
    const Shaped& s = state.shaped(text);
    if (s.advance <= item.width) {
      double x = item.x;
      if (item.align == report::Align::Right) x = item.x + item.width - s.advance;
      if (item.align == report::Align::Center) x = item.x + (item.width - s.advance) / 2;
      if (item.font.underline || item.font.italic || item.font.bold) {
        painter.drawText(QPointF(x, item.y + metrics.ascent()), text);
      } else {
        for (const QGlyphRun& run : s.runs) painter.drawGlyphRun(QPointF(x, item.y), run);
      }
      return;
    }
  }
  double height = item.height;
  if (height <= 0) height = metrics.height();
  const QRectF box(item.x, item.y, item.width, height);
  // Texts stay inside their box as the report layout placed it; what does not
  // fit is cut at the box edge rather than spilling over its neighbours.
  painter.drawText(box, int(horizontal(item.align) | Qt::AlignTop), text);
}

void paintImage(const report::ImageItem& item, QPainter& painter) {
  if (item.path.empty() || item.width <= 0 || item.height <= 0) return;
  QImageReader reader(QString::fromStdString(item.path));
  const QImage image = reader.read();
  // A missing logo leaves its place blank: the report itself still prints.
  if (image.isNull()) return;
  painter.drawImage(QRectF(item.x, item.y, item.width, item.height), image);
}

}  // namespace

QFont reportFont(const report::Font& font, double deviceDpi) {
  QFont result(QString::fromStdString(font.face));
  result.setStyleHint(QFont::SansSerif);
  // Qt turns points into device units with the device's dpi; the painter's
  // unit is a thousandth of an inch, so the size is given in those.
  result.setPointSizeF(font.points * 1000.0 / (deviceDpi > 0 ? deviceDpi : 96.0));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  // Hinting would snap glyphs to the scaled pixel grid and change widths
  // between screen and paper.
  result.setHintingPreference(QFont::PreferNoHinting);
  result.setKerning(true);
  return result;
}

QRectF pageRectAt(const report::Page& page, double dpi) {
  return QRectF(0, 0, page.width * dpi / 1000.0, page.height * dpi / 1000.0);
}

void paintPage(const report::Page& page, QPainter& painter, const QRectF& target) {
  ShapeCache cache;
  paintPage(page, painter, target, cache);
}

void paintPage(const report::Page& page, QPainter& painter, const QRectF& target, ShapeCache& cache) {
  if (page.width <= 0 || page.height <= 0 || target.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.translate(target.topLeft());
  painter.scale(target.width() / page.width, target.height() / page.height);
  painter.setClipRect(QRectF(0, 0, page.width, page.height), Qt::IntersectClip);
  const double dpi = painter.device() != nullptr ? painter.device()->logicalDpiY() : 96.0;
  TextState state(painter, dpi, cache);
  for (const report::PageItem& entry : page.items) {
    std::visit(
        [&](const auto& item) {
          using T = std::decay_t<decltype(item)>;
          if constexpr (std::is_same_v<T, report::TextItem>) {
            paintText(item, painter, state);
          } else if constexpr (std::is_same_v<T, report::LineItem>) {
            state.penChanged();
            painter.setPen(penFor(item.penWidth, item.color));
            painter.drawLine(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2));
          } else if constexpr (std::is_same_v<T, report::BoxItem>) {
            // A box without a pen width is a shaded area with no outline.
            state.penChanged();
            painter.setPen(item.penWidth > 0 ? penFor(item.penWidth, item.color) : QPen(Qt::NoPen));
            painter.setBrush(item.filled ? QBrush(rgb(item.fill)) : QBrush(Qt::NoBrush));
            painter.drawRect(QRectF(item.x, item.y, item.width, item.height));
          } else {
            paintImage(item, painter);
          }
        },
        entry);
  }
  painter.restore();
}

}  // namespace qaru::qt
