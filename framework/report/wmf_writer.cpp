#include "framework/report/wmf_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "framework/report/error.hpp"
#include "framework/runtime/cp1252.hpp"

namespace qaru::report {

namespace {

enum : std::uint16_t {
  kEof = 0x0000,
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kSetTextAlign = 0x012E,
  kSelectObject = 0x012D,
  kDeleteObject = 0x01F0,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kSetTextColor = 0x0209,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kCreatePen = 0x02FA,
  kCreateFont = 0x02FB,
  kCreateBrush = 0x02FC,
  kRectangle = 0x041B,
  kTextOut = 0x0521,
  kStretchDib = 0x0F43,
};

std::uint16_t s16(int v) {
  return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(v, -32768, 32767)));
}

class Metafile {
 public:
  // Every page of a run is drawn, so records are built without allocating:
  // short ones from a list, longer ones in the reused scratch vector.
  void record(std::uint16_t function, std::initializer_list<std::uint16_t> params) {
    record(function, params.begin(), params.size());
  }
  void record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
    record(function, params.data(), params.size());
  }
  void record(std::uint16_t function, const std::uint16_t* params, std::size_t count) {
    const std::uint32_t size = 3 + static_cast<std::uint32_t>(count);
    words_.push_back(static_cast<std::uint16_t>(size & 0xFFFF));
    words_.push_back(static_cast<std::uint16_t>(size >> 16));
    words_.push_back(function);
    words_.insert(words_.end(), params, params + count);
    maxRecord_ = std::max(maxRecord_, size);
  }
  std::vector<std::uint16_t>& scratch() {
    scratch_.clear();
    return scratch_;
  }

  static void color(std::vector<std::uint16_t>& p, std::uint32_t rgb) {
    const std::uint16_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    p.push_back(static_cast<std::uint16_t>(r | (g << 8)));
    p.push_back(b);
  }

  static void bytes(std::vector<std::uint16_t>& p, const std::string& s) {
    for (std::size_t i = 0; i < s.size(); i += 2) {
      const auto lo = static_cast<unsigned char>(s[i]);
      const auto hi = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
      p.push_back(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
  }

  // Objects go to the lowest free slot; each drawing creates, selects and
  // deletes its own, so at most two are alive at once.
  void createPen(int width, std::uint32_t rgb, bool none = false) {
    std::vector<std::uint16_t>& p = scratch();
    p.insert(p.end(), {static_cast<std::uint16_t>(none ? 5 : 0), s16(width), 0});
    color(p, rgb);
    record(kCreatePen, p);
  }
  void createBrush(bool filled, std::uint32_t rgb) {
    std::vector<std::uint16_t>& p = scratch();
    p.push_back(static_cast<std::uint16_t>(filled ? 0 : 1));
    color(p, rgb);
    p.push_back(0);
    record(kCreateBrush, p);
  }
  void createFont(const Font& f) {
    std::vector<std::uint16_t>& p = scratch();
    p.push_back(s16(-static_cast<int>(std::lround(f.points * 1000.0 / 72.0))));
    p.push_back(0);  // width: the face's own
    p.push_back(0);
    p.push_back(0);
    p.push_back(f.bold ? 700 : 400);
    p.push_back(static_cast<std::uint16_t>((f.italic ? 1 : 0) | ((f.underline ? 1 : 0) << 8)));
    p.push_back(0);  // no strike-out, ANSI character set
    p.push_back(0);  // default precisions
    p.push_back(0);  // default quality, pitch and family
    if (f.face != lastFace_) {
      lastFace_ = f.face;
      lastFaceBytes_ = toWindows1252(f.face).substr(0, 31);
      lastFaceBytes_.resize(32, '\0');
    }
    bytes(p, lastFaceBytes_);
    record(kCreateFont, p);
  }
  void select(int slot) { record(kSelectObject, {static_cast<std::uint16_t>(slot)}); }
  void remove(int slot) { record(kDeleteObject, {static_cast<std::uint16_t>(slot)}); }

  std::string finish(int width, int height) {
    record(kEof, {});
    std::vector<std::uint16_t> out;
    // Placeable header: key, handle, bounding box, units per inch, reserved, checksum.
    std::vector<std::uint16_t> ph{0xCDD7, 0x9AC6, 0, 0, 0, s16(width), s16(height), 1000, 0, 0};
    std::uint16_t sum = 0;
    for (std::uint16_t w : ph) sum ^= w;
    ph.push_back(sum);
    out.insert(out.end(), ph.begin(), ph.end());
    const std::uint32_t total = 9 + static_cast<std::uint32_t>(words_.size());
    std::vector<std::uint16_t> header{1,
                                      9,
                                      0x0300,
                                      static_cast<std::uint16_t>(total & 0xFFFF),
                                      static_cast<std::uint16_t>(total >> 16),
                                      2,
                                      static_cast<std::uint16_t>(maxRecord_ & 0xFFFF),
                                      static_cast<std::uint16_t>(maxRecord_ >> 16),
                                      0};
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), words_.begin(), words_.end());
    std::string bytesOut(out.size() * 2, '\0');
    for (std::size_t i = 0; i < out.size(); ++i) {
      bytesOut[2 * i] = static_cast<char>(out[i] & 0xFF);
      bytesOut[2 * i + 1] = static_cast<char>(out[i] >> 8);
    }
    return bytesOut;
  }

 private:
  std::vector<std::uint16_t> words_;
  std::vector<std::uint16_t> scratch_;
  std::string lastFace_, lastFaceBytes_;
  std::uint32_t maxRecord_ = 0;
};

struct Painter {
  Metafile& mf;

  void operator()(const TextItem& t) const {
    std::string text = toWindows1252(t.text);
    if (text.empty()) return;
    // The record counts its bytes in a signed 16-bit word: a longer text is
    // cut, so that the count and the bytes that follow it agree.
    if (text.size() > 32767) text.resize(32767);
    mf.createFont(t.font);
    mf.select(0);
    std::vector<std::uint16_t>& c = mf.scratch();
    Metafile::color(c, t.font.color);
    mf.record(kSetTextColor, c);
    int x = t.x;
    std::uint16_t align = 0;  // top, left
    if (t.align == Align::Right) {
      align = 2;
      x = t.x + t.width;
    } else if (t.align == Align::Center) {
      align = 6;
      x = t.x + t.width / 2;
    }
    mf.record(kSetTextAlign, {align});
    std::vector<std::uint16_t>& p = mf.scratch();
    p.push_back(s16(static_cast<int>(text.size())));
    Metafile::bytes(p, text);
    p.push_back(s16(t.y));
    p.push_back(s16(x));
    mf.record(kTextOut, p);
    mf.remove(0);
  }
  void operator()(const LineItem& l) const {
    mf.createPen(l.penWidth, l.color);
    mf.select(0);
    mf.record(kMoveTo, {s16(l.y1), s16(l.x1)});
    mf.record(kLineTo, {s16(l.y2), s16(l.x2)});
    mf.remove(0);
  }
  void box(int x, int y, int w, int h, int pen, std::uint32_t color, bool filled,
           std::uint32_t fill) const {
    mf.createPen(pen, color);
    mf.select(0);
    mf.createBrush(filled, fill);
    mf.select(1);
    mf.record(kRectangle, {s16(y + h), s16(x + w), s16(y), s16(x)});
    mf.remove(1);
    mf.remove(0);
  }
  void operator()(const BoxItem& b) const {
    box(b.x, b.y, b.width, b.height, b.penWidth, b.color, b.filled, b.fill);
  }
  void operator()(const ImageItem& i) const {
    const std::string& dib = packedDib(i.path);
    if (dib.empty()) {
      // A picture the page file cannot carry keeps its place as a frame.
      box(i.x, i.y, i.width, i.height, 5, 0x808080, false, 0);
      return;
    }
    std::int32_t w = 0, h = 0;
    std::memcpy(&w, dib.data() + 4, 4);
    std::memcpy(&h, dib.data() + 8, 4);
    std::vector<std::uint16_t>& p = mf.scratch();
    p.insert(p.end(), {0x0020, 0x00CC, 0,  // SRCCOPY, colours given in the bitmap
                       s16(std::abs(h)), s16(w), 0, 0, s16(i.height), s16(i.width), s16(i.y),
                       s16(i.x)});
    Metafile::bytes(p, dib);
    mf.record(kStretchDib, p);
  }
  // The bitmap of a Windows bitmap file (.bmp, uncompressed) without its file
  // header, as a metafile carries it; empty for any other file. The logo of a
  // run is the same on every page: the last one read is kept.
  static const std::string& packedDib(const std::string& path) {
    thread_local std::string lastPath, lastDib;
    if (path == lastPath) return lastDib;
    lastPath = path;
    lastDib.clear();
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::uint32_t offset = 0, header = 0, compression = 0;
    if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) return lastDib;
    std::memcpy(&offset, bytes.data() + 10, 4);
    std::memcpy(&header, bytes.data() + 14, 4);
    std::memcpy(&compression, bytes.data() + 30, 4);
    // Pixels right after the header (and palette) and no compression: the
    // rest of the file is the bitmap a reader expects.
    if (header < 40 || compression != 0 || offset < 14 + header || offset >= bytes.size() ||
        bytes.size() > 0x1000000)
      return lastDib;
    lastDib = bytes.substr(14);
    return lastDib;
  }
};

}  // namespace

std::string wmfBytes(const Page& page) {
  Metafile mf;
  mf.record(kSetMapMode, {8});  // anisotropic: the window below maps onto the placeable box
  mf.record(kSetWindowOrg, {0, 0});
  mf.record(kSetWindowExt, {s16(page.height), s16(page.width)});
  mf.record(kSetBkMode, {1});  // transparent text background
  for (const PageItem& item : page.items) std::visit(Painter{mf}, item);
  return mf.finish(page.width, page.height);
}

void writeWmf(const Page& page, const std::filesystem::path& file) {
  const std::string bytes = wmfBytes(page);
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  if (!f || !f.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !f.flush()) {
    throw ReportError("No se pudo escribir el archivo " + file.string());
  }
}

}  // namespace qaru::report
