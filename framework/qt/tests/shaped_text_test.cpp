// Numbers put together from their signs must be what the text layout gives,
// glyph for glyph and position for position, or a column of amounts would
// drift from what the layout measured for it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTextLayout>
#include <QTextLine>
#include <random>

#include "framework/qt/page_painter.hpp"
#include "framework/qt/shaped_text.hpp"
#include "framework/qt/tests/test_support.hpp"

namespace qaru::qt {
namespace {

struct Expected {
  double advance = 0;
  QList<quint32> glyphs;
  QList<QPointF> positions;
};

Expected laidOut(const std::string& text, const QFont& font, const QPaintDevice* device) {
  QTextLayout layout(QString::fromStdString(text), font, device);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  Expected e;
  e.advance = line.horizontalAdvance();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    e.glyphs.append(run.glyphIndexes());
    e.positions.append(run.positions());
  }
  return e;
}

TEST(ShapedTextTest, NumbersComeOutAsTheTextLayoutSetsThem) {
  test::offscreenApp();
  QImage device(10, 10, QImage::Format_RGB32);
  struct Case {
    report::Font font;
    double dpi;
  };
  report::Font bold, italic, big;
  bold.bold = true;
  italic.italic = true;
  big.points = 14;
  const Case cases[] = {{report::Font{}, 1200}, {bold, 1200}, {italic, 96}, {big, 300}};
  std::mt19937 random(7);
  const std::string signs = "0123456789.,-";
  for (const Case& c : cases) {
    const QFont font = reportFont(c.font, c.dpi);
    FontShapes shapes;
    FaceList faces;
    // Kerned pairs ("11" in Arial's metrics) and runs of them, then numbers
    // of every length; the first few hundred teach the font, the rest are
    // put together.
    std::vector<std::string> numbers = {"11", "111", "1111", "-1", "1.1", "1,111", "7.4", "-11,17"};
    for (int i = 0; i < 3000; ++i) {
      std::string n(1 + random() % 9, '0');
      for (char& ch : n) ch = signs[random() % (i % 2 ? 10 : signs.size())];
      numbers.push_back(n);
    }
    numbers.insert(numbers.end(), {"11", "111", "1111", "-1", "1.1", "1,111", "7.4", "-11,17"});
    for (const std::string& n : numbers) {
      const Shaped& s = shapes.shaped(n, font, &device, faces);
      const Expected e = laidOut(n, font, &device);
      QList<quint32> glyphs;
      QList<QPointF> positions;
      for (const Shaped::Piece& piece : s.pieces) {
        glyphs.append(piece.glyphs);
        positions.append(piece.positions);
      }
      ASSERT_EQ(s.advance, e.advance) << n;
      ASSERT_EQ(glyphs, e.glyphs) << n;
      ASSERT_EQ(positions, e.positions) << n;
    }
  }
}

}  // namespace
}  // namespace qaru::qt
