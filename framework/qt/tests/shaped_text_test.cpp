// Texts put together from their signs must be what the text layout gives,
// glyph for glyph and position for position, or a column of amounts or a
// name would drift from what the layout measured for it.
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

// Every text shaped in turn comes out as the layout sets it on its own.
void expectLaidOut(const std::vector<std::string>& texts, const QFont& font, const QPaintDevice& device) {
  FontShapes shapes;
  FaceList faces;
  for (const std::string& n : texts) {
    const Shaped& s = shapes.shaped(n, font, &device, faces);
    const Expected e = laidOut(n, font, &device);
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (const Shaped::Piece& piece : s.pieces) {
      glyphs.append(piece.glyphs);
      positions.append(piece.positions);
    }
    if (s.pieces.empty()) {
      for (const QGlyphRun& run : s.runs) {
        glyphs.append(run.glyphIndexes());
        positions.append(run.positions());
      }
    }
    ASSERT_EQ(s.advance, e.advance) << n << " in " << font.family().toStdString();
    ASSERT_EQ(glyphs, e.glyphs) << n << " in " << font.family().toStdString();
    ASSERT_EQ(positions, e.positions) << n << " in " << font.family().toStdString();
  }
  // Enough texts came to put the rest together, and none came out otherwise.
  EXPECT_TRUE(shapes.composing()) << font.family().toStdString();
}

TEST(ShapedTextTest, NamesAndWordsComeOutAsTheTextLayoutSetsThem) {
  test::offscreenApp();
  QImage device(10, 10, QImage::Format_RGB32);
  // Fonts with kerned pairs, ligatures (fi, fl, ffi) and italics; the first
  // couple of hundred texts are laid out, the rest put together.
  struct Case {
    report::Font font;
    double dpi;
  };
  report::Font arial, bold, italic, dejavu, lato, serif;
  bold.bold = true;
  italic.italic = true;
  italic.points = 9;
  dejavu.face = "DejaVu Sans";
  lato.face = "Lato";
  serif.face = "DejaVu Serif";
  serif.bold = true;
  const Case cases[] = {{arial, 1200}, {bold, 1200}, {italic, 96}, {dejavu, 1200}, {lato, 300},
                        {serif, 1200}};
  const std::vector<std::string> parts = {
      "Álvarez", "Peña", "Muñoz", "López", "Ríos", "Ávila", "Jaramillo", "Uribe", "María", "José",
      "Iván", "Nicolás", "Tobón", "AVENIDA", "Wáter", "office", "fluffy", "affine", "Ñandú",
      "Güiza", "¿Qué?", "¡Sí!", "(57)", "3.145,20", "N°", "«cita»", "Total:", "TÉCNICO", "VAT",
      "Yo", "fi", "ff", "T.", "L'Oréal", "x", "ÿ", "Æsir", "Ø", "Página"};
  std::mt19937 random(11);
  std::vector<std::string> texts;
  for (int i = 0; i < 1500; ++i) {
    std::string t = parts[random() % parts.size()];
    for (int more = int(random() % 4); more > 0; --more)
      t += std::string(random() % 7 == 0 ? "  " : " ") + parts[random() % parts.size()];
    texts.push_back(t);
  }
  // Blanks at either end, signs the layout takes elsewhere (euro, dashes),
  // controls and unbreakable or invisible blanks.
  texts.insert(texts.end(), {" Peña", "  Total", "Peña ", "Pagina   16", "12 €", "a—b", "tab\tx",
                             "a\u00a0b", "co\u00adop", "Ω", "ﬁ", "office", "ff", "AV", "Yo"});
  for (const Case& c : cases) expectLaidOut(texts, reportFont(c.font, c.dpi), device);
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
    expectLaidOut(numbers, font, device);
  }
}

}  // namespace
}  // namespace qaru::qt
