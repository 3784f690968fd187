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
#include <string_view>
#include <string>
#include <unordered_map>
#include <vector>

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
  const Shaped& shaped(const std::string& text, const QFont& font, const QPaintDevice* device,
                       FaceList& faces);

 private:
  // Numbers (amounts, counts, page totals) are most of the texts a long run
  // paints only once. A text font sets its digits and signs by their
  // advances and the kerning of each pair; once enough numbers have come, a
  // font's signs and pairs are learnt from the text layout, and a number is
  // put together from them instead of going through the layout. The first
  // numbers put together are laid out as well and must come out the same,
  // or the font goes back to the layout for good.
  static constexpr std::string_view kSigns = "0123456789.,-";
  static constexpr std::size_t kCount = kSigns.size();
  static constexpr int kNumbersBeforeLearning = 200;
  static constexpr int kNumbersChecked = 64;
  struct Sign {
    int face = 0;
    quint32 glyph = 0;
    double y = 0;
    double advance = 0;
  };
  static Shaped layOut(const QString& text, const QFont& font, const QPaintDevice* device,
                       FaceList& faces);
  static bool isNumber(const std::string& text);
  static bool same(const Shaped& a, const Shaped& b);
  Shaped compose(const std::string& text) const;
  bool learnSigns(const QFont& font, const QPaintDevice* device, FaceList& faces);

  std::unordered_map<std::string, Shaped> texts_;
  enum class Numbers { Unknown, Composed, LaidOut } numbers_ = Numbers::Unknown;
  int numbersSeen_ = 0;     // before learning
  int numbersChecked_ = 0;  // after
  std::array<Sign, kCount> signs_{};
  std::array<double, kCount * kCount> kerning_{};  // by first sign, then second
};

}  // namespace qaru::qt
