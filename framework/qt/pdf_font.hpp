#pragma once
// A face as a PDF file carries it: its metrics, which character each glyph
// stands for, and its TrueType program cut down to the glyphs a file uses.
#include <QRawFont>
#include <cstdint>
#include <string>
#include <vector>

namespace qaru::qt {

class PdfFontProgram {
 public:
  explicit PdfFontProgram(const QRawFont& face);

  // Whether the face is a TrueType program (outlines in 'glyf') whose
  // licence lets a file embed it; the glyphs of any other face are drawn
  // as outlines.
  bool embeddable() const { return embeddable_; }
  const QRawFont& face() const { return face_; }
  int glyphCount() const { return glyphCount_; }
  int unitsPerEm() const { return unitsPerEm_; }
  // The glyph's advance in thousandths of the font size.
  double width(quint32 glyph) const { return glyph < widths_.size() ? widths_[glyph] : 0.0; }
  // The character the font's own character map gives the glyph, 0 when none.
  char32_t character(quint32 glyph) const {
    return glyph < characters_.size() ? characters_[glyph] : 0;
  }
  // The PostScript name, without blanks.
  const std::string& name() const { return name_; }
  // Bounding box, ascent, descent, cap height (thousandths of the size) and
  // italic angle, for the font descriptor.
  int bbox[4] = {0, 0, 1000, 1000};
  int ascent = 800, descent = -200, capHeight = 700;
  double italicAngle = 0;
  bool fixedPitch = false;

  // The font program with only `used` glyphs (indexed by glyph; glyph 0 and
  // the parts of composite glyphs are kept too), the others left empty so
  // that glyph numbers stay as they are.
  std::string subset(const std::vector<bool>& used) const;

 private:
  void readCharacterMap(const QByteArray& cmap);
  void readName(const QByteArray& table);

  QRawFont face_;
  bool embeddable_ = false;
  int glyphCount_ = 0;
  int unitsPerEm_ = 1000;
  bool longOffsets_ = false;
  std::vector<double> widths_;           // thousandths of the size, two decimals, by glyph
  std::vector<char32_t> characters_;     // by glyph
  std::string name_;
};

}  // namespace qaru::qt
