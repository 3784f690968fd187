#include "framework/qt/shaped_text.hpp"

#include <QTextLayout>
#include <QTextLine>
#include <cmath>
#include <limits>

namespace qaru::qt {

int FaceList::idOf(const QRawFont& face) {
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i] == face) return int(i);
  }
  faces_.push_back(face);
  return int(faces_.size() - 1);
}

const Shaped& FontShapes::shaped(const std::string& text, const QFont& font,
                                 const QPaintDevice* device, FaceList& faces) {
  // A text put together is not kept: putting it together again costs no
  // more than finding it, and most such texts (names, amounts) come once.
  if (composing_ == Composing::On && latin1(text, codes_) &&
      compose(font, device, faces)) {
    ++composedCount_;
    if (composedCount_ <= kComposedChecked || composedCount_ % kCheckedOneIn == 0) {
      Shaped laidOut = layOut(QString::fromStdString(text), font, device, faces);
      if (!same(composed_, laidOut)) {
        composing_ = Composing::Off;
        composed_ = std::move(laidOut);
      }
    }
    return composed_;
  }
  auto it = texts_.find(text);
  if (it != texts_.end()) return it->second;
  if (texts_.size() >= 4096) texts_.clear();
  if (composing_ == Composing::NotYet && ++textsSeen_ >= kTextsBeforeComposing)
    composing_ = Composing::On;
  return texts_.emplace(text, layOut(QString::fromStdString(text), font, device, faces))
      .first->second;
}

Shaped FontShapes::layOut(const QString& text, const QFont& font, const QPaintDevice* device,
                          FaceList& faces) {
  Shaped s;
  QTextLayout layout(text, font, device);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  s.advance = line.horizontalAdvance();
  s.runs = layout.glyphRuns();
  // Runs with decorations or a direction of their own are painted as they
  // are; the others join the runs of the texts around them.
  bool plain = true;
  for (const QGlyphRun& run : s.runs) plain = plain && run.flags() == QGlyphRun::GlyphRunFlags();
  if (plain) {
    for (const QGlyphRun& run : s.runs)
      s.pieces.push_back({faces.idOf(run.rawFont()), run.glyphIndexes(), run.positions()});
  }
  return s;
}

// The text's characters as Latin-1 codes, when all of them are letters,
// digits or signs of it (no control, no invisible or unbreakable blank) and
// it does not end in a blank, which the layout leaves out of its advance.
bool FontShapes::latin1(const std::string& text, std::string& codes) {
  codes.clear();
  codes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // Two bytes of UTF-8 for U+0080..U+00FF.
      if ((c != 0xC2 && c != 0xC3) || i + 1 >= text.size()) return false;
      const unsigned char next = static_cast<unsigned char>(text[++i]);
      if ((next & 0xC0) != 0x80) return false;
      c = static_cast<unsigned char>(((c & 0x03) << 6) | (next & 0x3F));
      if (c < 0xA1 || c == 0xAD) return false;
    } else if (c < 0x20 || c == 0x7F) {
      return false;
    }
    codes.push_back(static_cast<char>(c));
  }
  return !codes.empty() && codes.back() != ' ';
}

bool FontShapes::same(const Shaped& a, const Shaped& b) {
  if (a.advance != b.advance || a.pieces.size() != b.pieces.size()) return false;
  for (std::size_t i = 0; i < a.pieces.size(); ++i) {
    const Shaped::Piece& p = a.pieces[i];
    const Shaped::Piece& q = b.pieces[i];
    if (p.face != q.face || p.glyphs != q.glyphs || p.positions != q.positions) return false;
  }
  return true;
}

// A sign on its own must be one glyph of one face, set at the text's start.
const FontShapes::Sign& FontShapes::sign(unsigned char code, const QFont& font,
                                         const QPaintDevice* device, FaceList& faces) {
  Sign& sign = signs_[code];
  if (sign.state != Sign::State::Unknown) return sign;
  const char text[] = {static_cast<char>(code)};
  const Shaped s = layOut(QString::fromLatin1(text, 1), font, device, faces);
  if (s.pieces.size() != 1 || s.pieces[0].glyphs.size() != 1 || s.pieces[0].positions[0].x() != 0) {
    sign.state = Sign::State::Unusable;
    return sign;
  }
  sign = {Sign::State::Usable, s.pieces[0].face, s.pieces[0].glyphs[0], s.pieces[0].positions[0].y(),
          s.advance};
  return sign;
}

// A pair must be the two signs' glyphs side by side, in the same face; the
// step is how far the second stands from the first (its advance and the
// pair's kerning, all multiples of a 64th of a unit, so the sums are exact).
double FontShapes::step(unsigned char a, unsigned char b, const QFont& font,
                        const QPaintDevice* device, FaceList& faces) {
  double& step = steps_[std::size_t(a) * 256 + b];
  if (!std::isinf(step)) return step;
  step = std::numeric_limits<double>::quiet_NaN();
  const Sign& first = sign(a, font, device, faces);
  const Sign& second = sign(b, font, device, faces);
  if (first.state == Sign::State::Usable && second.state == Sign::State::Usable &&
      first.face == second.face) {
    const char text[] = {static_cast<char>(a), static_cast<char>(b)};
    const Shaped pair = layOut(QString::fromLatin1(text, 2), font, device, faces);
    if (pair.pieces.size() == 1 && pair.pieces[0].face == first.face &&
        pair.pieces[0].glyphs == QList<quint32>{first.glyph, second.glyph} &&
        pair.pieces[0].positions.size() == 2 &&
        pair.pieces[0].positions[0] == QPointF(0, first.y) &&
        pair.pieces[0].positions[1].y() == second.y)
      step = pair.pieces[0].positions[1].x();
  }
  return step;
}

// The signs one after the other, each a step from the one before; false
// when a sign or a pair of the text cannot be put together.
bool FontShapes::compose(const QFont& font, const QPaintDevice* device, FaceList& faces) {
  // The lists of the last text put together are filled again.
  Shaped& out = composed_;
  out.runs.clear();
  out.pieces.resize(1);
  Shaped::Piece& piece = out.pieces[0];
  piece.glyphs.resize(qsizetype(codes_.size()));
  piece.positions.resize(qsizetype(codes_.size()));
  quint32* glyph = piece.glyphs.data();
  QPointF* position = piece.positions.data();
  if (steps_.empty()) steps_.assign(256 * 256, std::numeric_limits<double>::infinity());
  double x = 0;
  const auto* code = reinterpret_cast<const unsigned char*>(codes_.data());
  const std::size_t last = codes_.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const Sign& s = sign(code[i], font, device, faces);
    if (s.state != Sign::State::Usable || (i > 0 && s.face != piece.face)) return false;
    piece.face = s.face;
    glyph[i] = s.glyph;
    position[i] = QPointF(x, s.y);
    if (i == last) {
      x += s.advance;
    } else {
      double d = steps_[std::size_t(code[i]) * 256 + code[i + 1]];
      if (std::isinf(d)) d = step(code[i], code[i + 1], font, device, faces);
      if (std::isnan(d)) return false;
      x += d;
    }
  }
  out.advance = x;
  return true;
}

}  // namespace qaru::qt
