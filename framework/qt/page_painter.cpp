#include "framework/qt/page_painter.hpp"

#include <QColor>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPen>
#include <QString>
#include <optional>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>
#include <type_traits>

#include "framework/qt/shaped_text.hpp"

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

// The shaped texts of each font, by shapingKey.
struct ShapeCache::Texts {
  std::unordered_map<std::string, FontShapes> byFont;
  FaceList faces;
};

ShapeCache::ShapeCache() : texts_(std::make_unique<Texts>()) {}
ShapeCache::~ShapeCache() = default;

// Glyphs of consecutive texts in one colour, kept to be painted together.
// A PDF writes every glyph run as an item of its own with its graphics
// state, colour and font around it; a page of short texts (marks, amounts)
// would be mostly that overhead, and so would the time to write and compress
// it. The glyphs keep the positions they would have had one text at a time.
class GlyphBatch {
 public:
  GlyphBatch(QPainter& painter, const FaceList& faces)
      : painter_(painter), faces_(faces) {}
  ~GlyphBatch() = default;
  GlyphBatch(const GlyphBatch&) = delete;
  GlyphBatch& operator=(const GlyphBatch&) = delete;

  // Keeps the glyphs of a text whose top left corner is at `origin`.
  void add(const QPointF& origin, const Shaped& text) {
    for (const Shaped::Piece& piece : text.pieces) {
      if (std::size_t(piece.face) >= pending_.size()) pending_.resize(piece.face + 1);
      Pending& pending = pending_[piece.face];
      pending.glyphs.append(piece.glyphs);
      for (const QPointF& p : piece.positions) pending.positions.append(origin + p);
    }
  }

  // Paints what is kept. Anything else painted over or under these glyphs,
  // or a change of pen, comes after this, so the page keeps its order.
  void flush() {
    for (std::size_t face = 0; face < pending_.size(); ++face) {
      Pending& p = pending_[face];
      if (p.glyphs.isEmpty()) continue;
      {
        QGlyphRun run;
        run.setRawFont(faces_[int(face)]);
        run.setGlyphIndexes(p.glyphs);
        run.setPositions(p.positions);
        painter_.drawGlyphRun(QPointF(0, 0), run);
      }
      // The run shared the lists; gone, they are emptied and keep their room.
      p.glyphs.clear();
      p.positions.clear();
    }
  }

 private:
  struct Pending {
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  QPainter& painter_;
  const FaceList& faces_;
  std::vector<Pending> pending_;  // by face
};

// The font and pen of the texts painted last: a page repeats one font and
// one colour for hundreds of texts, and each change is a state change that
// a PDF records.
class TextState {
 public:
  TextState(QPainter& painter, double dpi, ShapeCache& cache)
      : painter_(painter), dpi_(dpi), cache_(*cache.texts_), batch_(painter, cache_.faces) {}

  const QFontMetricsF& use(const report::Font& f) {
    if (!metrics_ || !sameShaping(f, font_)) {
      font_ = f;
      qfont_ = reportFont(f, dpi_);
      painter_.setFont(qfont_);
      metrics_.emplace(qfont_, painter_.device());
      // Texts of every font stay shaped: a page that goes from its heading
      // font to its detail font and back keeps both.
      shaped_ = &cache_.byFont[shapingKey(f)];
    }
    if (!penSet_ || color_ != f.color) {
      // The glyphs kept so far are painted in the colour they were given.
      batch_.flush();
      painter_.setPen(rgb(f.color));
      color_ = f.color;
      penSet_ = true;
    }
    return *metrics_;
  }
  // Lines, boxes and images are painted in page order after the texts before
  // them; lines and boxes set pens of their own.
  void otherItem() {
    batch_.flush();
    penSet_ = false;
  }
  // Texts painted through the painter's text routines keep their order too.
  void flush() { batch_.flush(); }
  // Paints the glyphs of a shaped text at `origin`, kept with those of the
  // texts around it where they can be.
  void paintGlyphs(const QPointF& origin, const Shaped& s) {
    if (!s.pieces.empty() || s.runs.isEmpty()) {
      batch_.add(origin, s);
      return;
    }
    batch_.flush();
    for (const QGlyphRun& run : s.runs) painter_.drawGlyphRun(origin, run);
  }
  // A text in the current font, measured and shaped once: the same texts
  // come again and again (marks, headings, totals), and shaping one is most
  // of what painting it costs.
  const Shaped& shaped(const std::string& text) {
    return shaped_->shaped(text, qfont_, painter_.device(), cache_.faces);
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
  FontShapes* shaped_ = nullptr;  // the current font's, set by use()
  GlyphBatch batch_;
};

namespace {

void paintText(const report::TextItem& item, QPainter& painter, TextState& state) {
  if (item.text.empty()) return;
  const QFontMetricsF& metrics = state.use(item.font);
  const std::string& text = item.text;
  const TextPlace place = placeText(item, [&]() -> const Shaped& { return state.shaped(text); });
  switch (place.kind) {
    case TextPlace::Kind::Free:
      state.flush();
      painter.drawText(QPointF(item.x, item.y + metrics.ascent()), QString::fromStdString(text));
      return;
    case TextPlace::Kind::Fitted:
      // A single line that fits its box is drawn at its baseline: no text
      // layout and no clip. An underline is the painter's to draw along it.
      if (item.font.underline) {
        state.flush();
        painter.drawText(QPointF(place.x, item.y + metrics.ascent()), QString::fromStdString(text));
      } else {
        state.paintGlyphs(QPointF(place.x, item.y), *place.shaped);
      }
      return;
    case TextPlace::Kind::Boxed:
      break;
  }
  double height = item.height;
  if (height <= 0) height = metrics.height();
  const QRectF box(item.x, item.y, item.width, height);
  state.flush();
  // Texts stay inside their box as the report layout placed it; what does not
  // fit is cut at the box edge rather than spilling over its neighbours.
  painter.drawText(box, int(horizontal(item.align) | Qt::AlignTop), QString::fromStdString(text));
}

void paintImage(const report::ImageItem& item, QPainter& painter) {
  if (item.path.empty() || item.width <= 0 || item.height <= 0) return;
  // A run prints the same logo on every page: the image is read once, and
  // the one image lets the PDF hold the picture once for all its pages.
  thread_local std::string lastPath;
  thread_local std::filesystem::file_time_type lastWritten;
  thread_local QImage image;
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(item.path, ec);
  if (item.path != lastPath || written != lastWritten) {
    lastPath = item.path;
    lastWritten = written;
    image = QImageReader(QString::fromStdString(item.path)).read();
  }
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
            state.otherItem();
            painter.setPen(penFor(item.penWidth, item.color));
            painter.drawLine(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2));
          } else if constexpr (std::is_same_v<T, report::BoxItem>) {
            // A box without a pen width is a shaded area with no outline.
            state.otherItem();
            painter.setPen(item.penWidth > 0 ? penFor(item.penWidth, item.color) : QPen(Qt::NoPen));
            painter.setBrush(item.filled ? QBrush(rgb(item.fill)) : QBrush(Qt::NoBrush));
            painter.drawRect(QRectF(item.x, item.y, item.width, item.height));
          } else {
            state.otherItem();
            paintImage(item, painter);
          }
        },
        entry);
  }
  state.flush();
  painter.restore();
}

}  // namespace qaru::qt
