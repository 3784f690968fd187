/*
 * Reads the tables of a TrueType face into metrics, a glyph-to-character map and a name, and later
 * rebuilds a smaller font file from the same face. The constructor does all the reading; the glyph
 * count and units per em come first because the widths and the character map are sized or scaled
 * by them. subset() is const and fetches the raw tables again, using the offset format the
 * constructor noted to find each glyph's outline. Numbers are read big-endian with bounds checks,
 * so a missing table reads as zeros and the size tests decide which defaults stay.
 */
#include "framework/qt/pdf_font.hpp"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cmath>

namespace qaru::qt {
namespace {

// Big-endian reads that give 0 past the end: a damaged table gives wrong
// numbers, never a read out of bounds.
std::uint32_t u8(const QByteArray& t, qsizetype at) {
  // Without the unsigned cast a byte such as 0xFF could sign-extend and spoil the shifts in the
  // wider reads.
  return at >= 0 && at < t.size() ? static_cast<unsigned char>(t[at]) : 0;
}
std::uint32_t u16(const QByteArray& t, qsizetype at) { return (u8(t, at) << 8) | u8(t, at + 1); }
// Narrowing to 16 bits brings back the sign: 0xFF38 reads as -200.
std::int32_t s16(const QByteArray& t, qsizetype at) { return std::int16_t(u16(t, at)); }
std::uint32_t u32(const QByteArray& t, qsizetype at) { return (u16(t, at) << 16) | u16(t, at + 2); }

void put16(std::string& out, std::uint32_t v) {
  out.push_back(char((v >> 8) & 0xFF));
  out.push_back(char(v & 0xFF));
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v >> 16);
  put16(out, v & 0xFFFF);
}

// Sums the data as big-endian 32-bit words, modulo 2^32. A short last word is filled with zeros,
// so a table sums the same with or without its padding: 00 01 00 00 80 gives 0x00010000 +
// 0x80000000 = 0x80010000.
std::uint32_t checksum(const std::string& data) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < data.size(); i += 4) {
    std::uint32_t word = 0;
    for (std::size_t k = 0; k < 4; ++k)
      word = (word << 8) | (i + k < data.size() ? static_cast<unsigned char>(data[i + k]) : 0u);
    sum += word;
  }
  return sum;
}

}  // namespace

PdfFontProgram::PdfFontProgram(const QRawFont& face) : face_(face) {
  const QByteArray head = face.fontTable("head");
  const QByteArray hhea = face.fontTable("hhea");
  const QByteArray maxp = face.fontTable("maxp");
  const QByteArray hmtx = face.fontTable("hmtx");
  glyphCount_ = int(u16(maxp, 4));
  // Falling back to 1000 also keeps the divisions by unitsPerEm_ from dividing by zero.
  unitsPerEm_ = head.size() >= 54 && u16(head, 18) > 0 ? int(u16(head, 18)) : 1000;
  longOffsets_ = s16(head, 50) == 1;
  // With 2048 units per em an ascent of 1854 becomes 905.27, stored as 905.
  const double scale = 1000.0 / unitsPerEm_;
  if (head.size() >= 54) {
    bbox[0] = int(std::lround(s16(head, 36) * scale));
    bbox[1] = int(std::lround(s16(head, 38) * scale));
    bbox[2] = int(std::lround(s16(head, 40) * scale));
    bbox[3] = int(std::lround(s16(head, 42) * scale));
  }
  if (hhea.size() >= 36) {
    ascent = int(std::lround(s16(hhea, 4) * scale));
    descent = int(std::lround(s16(hhea, 6) * scale));
  }
  // The ascent stands in for the cap height, which the OS/2 table has only from version 2 on.
  capHeight = ascent;
  const QByteArray os2 = face.fontTable("OS/2");
  if (os2.size() >= 90 && u16(os2, 0) >= 2) capHeight = int(std::lround(s16(os2, 88) * scale));
  const QByteArray post = face.fontTable("post");
  if (post.size() >= 16) {
    // A 16.16 fixed-point number: 0xFFF40000 is -786432, and over 65536 that is -12 degrees.
    italicAngle = std::int32_t(u32(post, 4)) / 65536.0;
    fixedPitch = u32(post, 12) != 0;
  }
  // Advances: the last long metric stands for every glyph after it.
  const int longMetrics = int(u16(hhea, 34));
  // Two decimals, as the file writes them: what a reader adds up is what
  // the writer counted on.
  widths_.assign(std::size_t(std::max(glyphCount_, 0)), 0.0);
  std::uint32_t last = 0;
  for (int g = 0; g < glyphCount_; ++g) {
    // A long metric is four bytes, the advance and then the side bearing, hence the stride.
    if (g < longMetrics) last = u16(hmtx, qsizetype(g) * 4);
    // An advance of 1139 in 2048 units gives 55615.23, rounded to 55615 and stored as 556.15.
    widths_[std::size_t(g)] = std::round(last * 100000.0 / unitsPerEm_) / 100.0;
  }
  embeddable_ = glyphCount_ > 0 && head.size() >= 54 && hhea.size() >= 36 &&
                !face.fontTable("glyf").isEmpty() && !face.fontTable("loca").isEmpty();
  // A font whose licence forbids embedding it (or allows only its bitmaps)
  // is drawn as outlines instead.
  if (os2.size() >= 10) {
    // The low four bits must be exactly 2 to forbid embedding; a value of 6, which grants another
    // permission as well, passes.
    const std::uint32_t fsType = u16(os2, 8);
    if ((fsType & 0x000F) == 0x0002 || (fsType & 0x0200) != 0) embeddable_ = false;
  }
  readCharacterMap(face.fontTable("cmap"));
  readName(face.fontTable("name"));
  if (name_.empty()) {
    // Family and style run together without blanks or PDF delimiters: "Sans Serif" and "Bold" give
    // "SansSerifBold".
    for (const QChar c : face.familyName() + face.styleName())
      if (c.unicode() > ' ' && c.unicode() < 0x7F && c != '(' && c != ')' && c != '/') name_ += char(c.unicode());
  }
  if (name_.empty()) name_ = "Font";
}

// The Unicode subtable (full repertoire first, then the basic plane) read
// backwards: for each glyph the lowest character mapped to it.
void PdfFontProgram::readCharacterMap(const QByteArray& cmap) {
  characters_.assign(std::size_t(std::max(glyphCount_, 0)), 0);
  const int tables = int(u16(cmap, 2));
  qsizetype full = -1, basic = -1;
  for (int i = 0; i < tables; ++i) {
    const std::uint32_t platform = u16(cmap, 4 + i * 8), encoding = u16(cmap, 6 + i * 8);
    const qsizetype offset = qsizetype(u32(cmap, 8 + i * 8));
    // An offset past the end reads as format 0, which matches neither kind, so the entry is passed
    // over.
    const std::uint32_t format = u16(cmap, offset);
    if (format == 12 && ((platform == 3 && encoding == 10) || platform == 0)) full = offset;
    if (format == 4 && ((platform == 3 && (encoding == 1 || encoding == 0)) || platform == 0)) basic = offset;
  }
  auto map = [&](char32_t c, std::uint32_t glyph) {
    // Glyph 0 is the missing-glyph shape and stands for no character.
    if (glyph == 0 || glyph >= characters_.size()) return;
    char32_t& known = characters_[glyph];
    // When space and U+00A0 share a glyph it keeps U+0020, whichever is met first.
    if (known == 0 || c < known) known = c;
  };
  if (full >= 0) {
    const std::uint32_t groups = u32(cmap, full + 12);
    // The cap on groups bounds the work when the count itself is damaged.
    for (std::uint32_t g = 0; g < groups && g < 200000; ++g) {
      const qsizetype at = full + 16 + qsizetype(g) * 12;
      const std::uint32_t first = u32(cmap, at), lastChar = u32(cmap, at + 4), glyph = u32(cmap, at + 8);
      if (lastChar < first || lastChar - first > 0x110000) continue;
      for (std::uint32_t c = first; c <= lastChar; ++c) map(c, glyph + (c - first));
    }
    return;
  }
  if (basic < 0) return;
  const int segments = int(u16(cmap, basic + 6) / 2);
  // Four parallel arrays of 16-bit values, with two bytes of padding after the end codes. Three
  // segments put the ends at +14, the starts at +22, the deltas at +28 and the ranges at +34.
  const qsizetype ends = basic + 14, starts = ends + segments * 2 + 2, deltas = starts + segments * 2,
                  ranges = deltas + segments * 2;
  for (int s = 0; s < segments; ++s) {
    const std::uint32_t end = u16(cmap, ends + s * 2), start = u16(cmap, starts + s * 2);
    const std::uint32_t delta = u16(cmap, deltas + s * 2), range = u16(cmap, ranges + s * 2);
    if (end < start) continue;
    // 0xFFFF only closes the segment list and is not a character.
    for (std::uint32_t c = start; c <= end && c != 0xFFFF; ++c) {
      std::uint32_t glyph = 0;
      if (range == 0) {
        // The delta wraps at 16 bits: 0x41 + 0xFFE3 = 0x10024, which is glyph 0x24.
        glyph = (c + delta) & 0xFFFF;
      } else {
        // The range counts bytes from its own entry in the array, not from the start of the
        // subtable.
        const qsizetype at = ranges + s * 2 + qsizetype(range) + qsizetype(c - start) * 2;
        glyph = u16(cmap, at);
        // A 0 found here means no glyph, so the delta must not turn it into one.
        if (glyph != 0) glyph = (glyph + delta) & 0xFFFF;
      }
      map(c, glyph);
    }
  }
}

// The PostScript name (name 6), Windows Unicode or Macintosh Roman.
void PdfFontProgram::readName(const QByteArray& table) {
  const int count = int(u16(table, 2));
  const qsizetype strings = qsizetype(u16(table, 4));
  for (int i = 0; i < count; ++i) {
    const qsizetype rec = 6 + qsizetype(i) * 12;
    const std::uint32_t platform = u16(table, rec), id = u16(table, rec + 6);
    if (id != 6 || (platform != 3 && platform != 1)) continue;
    const qsizetype length = qsizetype(u16(table, rec + 8)), offset = strings + qsizetype(u16(table, rec + 10));
    std::string name;
    // Windows names hold two bytes per character, Macintosh names one. The loop test drops an odd
    // byte at the end.
    const int step = platform == 3 ? 2 : 1;
    for (qsizetype k = 0; k + step - 1 < length; k += step) {
      const std::uint32_t c = platform == 3 ? u16(table, offset + k) : u8(table, offset + k);
      if (c > ' ' && c < 0x7F && c != '(' && c != ')' && c != '/' && c != '[' && c != ']' && c != '<' &&
          c != '>' && c != '{' && c != '}' && c != '%')
        name += char(c);
    }
    // The first record that leaves any character wins; if none does, the constructor builds a name
    // from the family.
    if (!name.empty()) {
      name_ = name;
      return;
    }
  }
}

std::string PdfFontProgram::subset(const std::vector<bool>& used) const {
  const QByteArray glyf = face_.fontTable("glyf");
  const QByteArray loca = face_.fontTable("loca");
  // The byte range of a glyph's outline; the next glyph's offset is its end. Short offsets are
  // stored halved. Clamping keeps the range inside the table and not negative, so bad offsets give
  // an empty or cut outline.
  auto where = [&](int g) -> std::pair<qsizetype, qsizetype> {
    if (g < 0 || g >= glyphCount_) return {0, 0};
    qsizetype from = longOffsets_ ? qsizetype(u32(loca, qsizetype(g) * 4)) : qsizetype(u16(loca, qsizetype(g) * 2)) * 2;
    qsizetype to = longOffsets_ ? qsizetype(u32(loca, qsizetype(g + 1) * 4))
                                : qsizetype(u16(loca, qsizetype(g + 1) * 2)) * 2;
    from = std::clamp<qsizetype>(from, 0, glyf.size());
    to = std::clamp<qsizetype>(to, from, glyf.size());
    return {from, to};
  };
  // The glyphs kept: those used, glyph 0, and the parts of composites.
  std::vector<bool> keep(std::size_t(glyphCount_), false);
  std::vector<int> pending;
  // Testing the flag before queueing puts a glyph in the queue at most once, so composites that
  // refer to each other still come to an end.
  auto mark = [&](int g) {
    if (g >= 0 && g < glyphCount_ && !keep[std::size_t(g)]) {
      keep[std::size_t(g)] = true;
      pending.push_back(g);
    }
  };
  mark(0);
  for (std::size_t g = 0; g < used.size(); ++g)
    if (used[g]) mark(int(g));
  while (!pending.empty()) {
    const int g = pending.back();
    pending.pop_back();
    const auto [from, to] = where(g);
    // A negative contour count marks a composite; its parts follow the 10-byte header.
    if (to - from < 10 || s16(glyf, from) >= 0) continue;
    qsizetype at = from + 10;
    for (int parts = 0; parts < 64 && at + 4 <= to; ++parts) {
      const std::uint32_t flags = u16(glyf, at);
      mark(int(u16(glyf, at + 2)));
      // Bit 0x0001 makes the two arguments words instead of bytes. The scale, two-scale and matrix
      // flags then add 2, 4 or 8 bytes, which must be skipped to reach the next part.
      at += 4 + ((flags & 0x0001) ? 4 : 2);
      if (flags & 0x0008) at += 2;
      else if (flags & 0x0040) at += 4;
      else if (flags & 0x0080) at += 8;
      if (!(flags & 0x0020)) break;
    }
  }
  std::string newGlyf, newLoca;
  for (int g = 0; g < glyphCount_; ++g) {
    // Written for dropped glyphs too, which makes them empty: if glyph 0 takes 20 bytes and glyph
    // 1 is dropped, the offsets run 0, 20, 20.
    put32(newLoca, std::uint32_t(newGlyf.size()));
    if (!keep[std::size_t(g)]) continue;
    const auto [from, to] = where(g);
    newGlyf.append(glyf.constData() + from, std::size_t(to - from));
    while (newGlyf.size() % 4 != 0) newGlyf.push_back('\0');
  }
  put32(newLoca, std::uint32_t(newGlyf.size()));

  QByteArray headTable = face_.fontTable("head");
  std::string head(headTable.constData(), std::size_t(headTable.size()));
  if (head.size() >= 54) {
    // The field has to be zero while the sums are taken, both for this table and for the whole
    // file.
    head[8] = head[9] = head[10] = head[11] = '\0';  // checkSumAdjustment, set below
    head[50] = '\0';
    head[51] = '\1';  // long offsets
  }
  // Tables in tag order, as the directory lists them.
  std::vector<std::pair<std::string, std::string>> tables;
  auto copy = [&](const char* tag) {
    const QByteArray t = face_.fontTable(tag);
    if (!t.isEmpty()) tables.emplace_back(tag, std::string(t.constData(), std::size_t(t.size())));
  };
  copy("OS/2");
  copy("cmap");
  copy("cvt ");
  copy("fpgm");
  tables.emplace_back("glyf", std::move(newGlyf));
  tables.emplace_back("head", head);
  copy("hhea");
  copy("hmtx");
  tables.emplace_back("loca", std::move(newLoca));
  copy("maxp");
  copy("name");
  copy("post");
  copy("prep");
  std::sort(tables.begin(), tables.end());

  const std::uint32_t count = std::uint32_t(tables.size());
  std::uint32_t power = 1, log2 = 0;
  // Finds the largest power of two within the count, for the directory's search fields. Ten tables
  // give 8 and 3, so 128, 3 and 160 - 128 = 32 are written.
  while (power * 2 <= count) {
    power *= 2;
    ++log2;
  }
  std::string out;
  put32(out, 0x00010000);
  put16(out, count);
  put16(out, power * 16);
  put16(out, log2);
  put16(out, count * 16 - power * 16);
  std::uint32_t offset = 12 + 16 * count;
  std::size_t headAt = 0;
  for (const auto& [tag, data] : tables) {
    out.append(tag, 0, 4);
    put32(out, checksum(data));
    if (tag == "head") headAt = offset;
    put32(out, offset);
    put32(out, std::uint32_t(data.size()));
    // Must round as the padding loop below does, or the directory would point beside the tables.
    offset += std::uint32_t((data.size() + 3) / 4 * 4);
  }
  for (const auto& [tag, data] : tables) {
    out += data;
    while (out.size() % 4 != 0) out.push_back('\0');
  }
  if (headAt + 12 <= out.size()) {
    // With the field still zero, this is what brings the sum of the whole file to 0xB1B0AFBA.
    const std::uint32_t adjust = 0xB1B0AFBAu - checksum(out);
    for (int k = 0; k < 4; ++k) out[headAt + 8 + std::size_t(k)] = char((adjust >> (24 - 8 * k)) & 0xFF);
  }
  return out;
}

}  // namespace qaru::qt
