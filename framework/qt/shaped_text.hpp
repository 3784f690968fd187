#pragma once
// Texts shaped once per font for the page painter, kept from page to page.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPaintDevice>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/report/page.hpp"

namespace qaru::qt {

// The faces shaped texts use, numbered so that the glyphs of many texts can
// be gathered by face.
class FaceList {
 public:
  int idOf(const QRawFont& face);
  const QRawFont& operator[](int id) const { return faces_[std::size_t(id)]; }

 private:
  std::vector<QRawFont> faces_;  // a handful: the report's fonts and their fallbacks
};

// A text in one font, measured and shaped once.
struct Shaped {
  // The glyphs of one face of a text, placed from its top left corner.
  struct Piece {
    int face = 0;  // in the FaceList
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  double advance = 0;
  QList<QGlyphRun> runs;      // glyphs placed from the text's top left corner
  std::vector<Piece> pieces;  // the same glyphs ready to join others, or empty
                              // when the runs must be painted as they are
};

// The texts of one font shaped on one device.
class FontShapes {
 public:
  // The shape stays valid until the next text is shaped.
  const Shaped& shaped(const std::string& text, const QFont& font, const QPaintDevice* device,
                       FaceList& faces);
  // Whether texts are put together (false before enough texts came, or
  // once one came out unlike its layout).
  bool composing() const { return composing_ == Composing::On; }

 private:
  // Names, amounts and counts are most of the texts a long run paints, each
  // only once. A text font sets the letters, digits and signs of Latin-1 by
  // their advances and the kerning of each pair: once a font has shaped
  // enough texts, such a text is put together from its signs and pairs,
  // each learnt once from the text layout, instead of going through the
  // layout. A pair the layout joins or moves in a way of its own (a
  // ligature) sends the texts holding it back to the layout. The first texts
  // put together, and one in every so many after them, are laid out as
  // well and must come out the same, or the font goes back to the layout
  // for good.
  static constexpr int kTextsBeforeComposing = 200;
  static constexpr int kComposedChecked = 64;
  static constexpr int kCheckedOneIn = 512;
  struct Sign {
    enum class State : std::uint8_t { Unknown, Usable, Unusable } state = State::Unknown;
    int face = 0;
    quint32 glyph = 0;
    double y = 0;
    double advance = 0;
  };
  static Shaped layOut(const QString& text, const QFont& font, const QPaintDevice* device,
                       FaceList& faces);
  static bool latin1(const std::string& text, std::string& codes);
  static bool same(const Shaped& a, const Shaped& b);
  bool compose(const QFont& font, const QPaintDevice* device, FaceList& faces);
  const Sign& sign(unsigned char code, const QFont& font, const QPaintDevice* device,
                   FaceList& faces);
  double step(unsigned char a, unsigned char b, const QFont& font, const QPaintDevice* device,
              FaceList& faces);

  std::unordered_map<std::string, Shaped> texts_;  // laid out
  enum class Composing { NotYet, On, Off } composing_ = Composing::NotYet;
  int textsSeen_ = 0;      // before composing
  int composedCount_ = 0;  // since
  Shaped composed_;        // the last text put together
  std::string codes_;      // its Latin-1 codes
  std::array<Sign, 256> signs_{};
  // From a sign to the next, by pair (first sign, then second): infinity
  // for a pair not learnt yet, NaN for one the layout does not set side by
  // side. Made when the font puts its first text together.
  std::vector<double> steps_;
};

// Whether two report fonts shape texts alike (the colour aside), and the
// name a font's shaped texts are kept under.
inline bool sameShaping(const report::Font& a, const report::Font& b) {
  return a.face == b.face && a.points == b.points && a.bold == b.bold && a.italic == b.italic &&
         a.underline == b.underline;
}
inline std::string shapingKey(const report::Font& f) {
  return f.face + '|' + std::to_string(f.points) + '|' + char('0' + f.bold) + char('0' + f.italic) +
         char('0' + f.underline);
}

// How a text item stands on the page: the one rule the page painter and the
// PDF writer both follow.
struct TextPlace {
  enum class Kind {
    Free,    // no box: the text starts at its position and is never cut
    Fitted,  // one line that fits its box: its glyphs from x, at the item's top
    Boxed,   // laid out in its box line by line, cut at the box's edges
  } kind = Kind::Boxed;
  double x = 0;
  const Shaped* shaped = nullptr;  // Fitted: the text shaped
};
// `shape` shapes the item's text in its font (called at most once).
template <typename Shape>
TextPlace placeText(const report::TextItem& item, Shape&& shape) {
  if (item.width <= 0) return {TextPlace::Kind::Free, double(item.x), nullptr};
  // Aligned right or centred, a text ending in blanks keeps the box
  // layout, whose measure leaves them out.
  const std::string& text = item.text;
  const bool trailingBlank = item.align != report::Align::Left && !text.empty() && text.back() == ' ';
  if (!trailingBlank && text.find('\n') == std::string::npos) {
    const Shaped& s = shape();
    if (s.advance <= item.width) {
      double x = item.x;
      if (item.align == report::Align::Right) x = item.x + item.width - s.advance;
      if (item.align == report::Align::Center) x = item.x + (item.width - s.advance) / 2;
      return {TextPlace::Kind::Fitted, x, &s};
    }
  }
  return {TextPlace::Kind::Boxed, double(item.x), nullptr};
}

}  // namespace qaru::qt
