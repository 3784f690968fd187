#include "framework/qt/shaped_text.hpp"

#include <QTextLayout>
#include <QTextLine>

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
  auto it = texts_.find(text);
  if (it != texts_.end()) return it->second;
  if (texts_.size() >= 4096) texts_.clear();
  if (numbers_ != Numbers::LaidOut && isNumber(text)) {
    if (numbers_ == Numbers::Unknown && ++numbersSeen_ >= kNumbersBeforeLearning) {
      numbers_ = learnSigns(font, device, faces) ? Numbers::Composed : Numbers::LaidOut;
    }
    if (numbers_ == Numbers::Composed) {
      Shaped s = compose(text);
      if (numbersChecked_ < kNumbersChecked) {
        ++numbersChecked_;
        Shaped laidOut = layOut(QString::fromStdString(text), font, device, faces);
        if (!same(s, laidOut)) {
          numbers_ = Numbers::LaidOut;
          s = std::move(laidOut);
        }
      }
      return texts_.emplace(text, std::move(s)).first->second;
    }
  }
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

bool FontShapes::isNumber(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (kSigns.find(c) == std::string_view::npos) return false;
  }
  return true;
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

// The signs one after the other, each at the advances and kerning of those
// before it: all of them multiples of a 64th of a unit, so the sums are exact.
Shaped FontShapes::compose(const std::string& text) const {
  Shaped out;
  Shaped::Piece piece;
  piece.face = signs_[0].face;
  piece.glyphs.reserve(qsizetype(text.size()));
  piece.positions.reserve(qsizetype(text.size()));
  double x = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t sign = kSigns.find(text[i]);
    piece.glyphs.append(signs_[sign].glyph);
    piece.positions.append(QPointF(x, signs_[sign].y));
    x += signs_[sign].advance;
    if (i + 1 < text.size()) x += kerning_[sign * kCount + kSigns.find(text[i + 1])];
  }
  out.advance = x;
  out.pieces.push_back(std::move(piece));
  return out;
}

// Every sign on its own must be one glyph of one face, and every pair of
// signs the two glyphs side by side, the second moved by the pair's kerning.
bool FontShapes::learnSigns(const QFont& font, const QPaintDevice* device, FaceList& faces) {
  for (std::size_t i = 0; i < kCount; ++i) {
    const Shaped s = layOut(QString(QChar(kSigns[i])), font, device, faces);
    if (s.pieces.size() != 1 || s.pieces[0].glyphs.size() != 1 ||
        s.pieces[0].positions[0].x() != 0)
      return false;
    signs_[i] = {s.pieces[0].face, s.pieces[0].glyphs[0], s.pieces[0].positions[0].y(), s.advance};
    if (signs_[i].face != signs_[0].face) return false;
  }
  for (std::size_t a = 0; a < kCount; ++a) {
    for (std::size_t b = 0; b < kCount; ++b) {
      const std::string text{kSigns[a], kSigns[b]};
      const Shaped pair = layOut(QString::fromLatin1(text.data(), 2), font, device, faces);
      if (pair.pieces.size() != 1 || pair.pieces[0].positions.size() != 2) return false;
      kerning_[a * kCount + b] = pair.pieces[0].positions[1].x() - signs_[a].advance;
      if (!same(pair, compose(text))) return false;
    }
  }
  return true;
}

}  // namespace qaru::qt
