/*
 * Writes report pages to a PDF file object by object, putting the PDF syntax together itself and
 * using Qt to measure and shape texts and to read images. A page's items become operators in one
 * content string, which helper threads compress while the next page is built; compressed pages go
 * to the file in page order. Fonts are gathered as their glyphs are used, so they are written at
 * the end, with the shared resources, the page tree and the cross-reference table. The calls run
 * open(), addPage() for the pages, then finish(), or abandon() to stop early.
 */
#include "framework/qt/pdf_document.hpp"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QImageReader>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <sched.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "framework/qt/page_painter.hpp"
#include "framework/qt/pdf_font.hpp"
#include "framework/qt/shaped_text.hpp"

namespace qaru::qt {
namespace {

// The file's units: a page is laid out in thousandths of an inch, a PDF
// page in points.
constexpr double kPoints = 0.072;
// Text and page contents are compressed fast: most of a run's file is its
// pages, and they are many.
constexpr int kContentLevel = 1;

// A number as the file writes it: at most two decimals, no trailing zeros.
void number(std::string& out, double value) {
  // Works in whole hundredths: -3.5 becomes -350, split into 3 and 50 and written as -3.5. A value
  // that rounds to zero is written 0, without a sign.
  long long v = std::llround(value * 100.0);
  if (v < 0) {
    out.push_back('-');
    v = -v;
  }
  const long long whole = v / 100;
  const int cents = int(v % 100);
  char digits[24];
  int n = 0;
  long long w = whole;
  do {
    digits[n++] = char('0' + w % 10);
    w /= 10;
  } while (w > 0);
  while (n > 0) out.push_back(digits[--n]);
  if (cents != 0) {
    out.push_back('.');
    out.push_back(char('0' + cents / 10));
    if (cents % 10 != 0) out.push_back(char('0' + cents % 10));
  }
}

// Numbers one after the other, a blank between them.
template <typename... Values>
void numbers(std::string& out, double first, Values... rest) {
  number(out, first);
  ((out.push_back(' '), number(out, double(rest))), ...);
}

// The value as number() writes it. glyphs() reckons with these, so that its idea of a position is
// the reader's and rounding does not add up along a page.
double rounded(double value) { return double(std::llround(value * 100.0)) / 100.0; }

void integer(std::string& out, long long value) { out += std::to_string(value); }

void hex4(std::string& out, quint32 glyph) {
  // Four digits whatever the value, 0x2A giving 002A: glyph codes in the content and UTF-16 units
  // in the character map are two bytes wide.
  static const char digits[] = "0123456789ABCDEF";
  out.push_back(digits[(glyph >> 12) & 0xF]);
  out.push_back(digits[(glyph >> 8) & 0xF]);
  out.push_back(digits[(glyph >> 4) & 0xF]);
  out.push_back(digits[glyph & 0xF]);
}

// `op` chooses what is coloured: rg for fills and text, RG for strokes.
void colour(std::string& out, std::uint32_t rgb, const char* op) {
  for (int shift : {16, 8, 0}) {
    const int c = int((rgb >> shift) & 0xFF);
    if (c == 0) out += '0';
    else if (c == 255) out += '1';
    else {
      // Three decimals: every byte value comes back as it was.
      char buffer[8];
      // The zero before the point is dropped: 128 gives 0.502 and is written .502.
      std::snprintf(buffer, sizeof buffer, "%.3f", c / 255.0);
      out += buffer + (buffer[0] == '0' ? 1 : 0);
    }
    out.push_back(' ');
  }
  out += op;
  out.push_back('\n');
}

std::string deflated(const std::string& raw, int level) {
  // compressBound() is the most the result can take; compress2() then sets `size` to what it took.
  // Even empty input gives some bytes, so an empty string returned from here means failure.
  uLongf size = compressBound(uLong(raw.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                uLong(raw.size()), level) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

int processors() {
  cpu_set_t set;
  // Counts the processors this thread may run on, which can be fewer than the machine has. If the
  // mask cannot be read, the hardware count is used, and that may be 0 when unknown, hence the
  // lower limit of 1.
  if (sched_getaffinity(0, sizeof set, &set) != 0) return int(std::max(1u, std::thread::hardware_concurrency()));
  return std::max(1, CPU_COUNT(&set));
}

// Helper threads that compress page contents; with one processor the
// content is compressed where it is handed in.
class Compressor {
 public:
  Compressor() {
    // One processor is left to the thread that builds the pages: 2 processors give one helper, 8
    // give the limit of three, and 1 gives none.
    const int helpers = std::min(3, processors() - 1);
    for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { work(); });
  }
  ~Compressor() {
    {
      std::lock_guard lock(mutex_);
      // Set under the lock, so that a helper between testing the condition and going to sleep
      // cannot miss it.
      stopping_ = true;
    }
    wake_.notify_all();
    // The helpers empty the queue before they leave, so tasks already handed in still deliver
    // their results.
    for (std::thread& t : threads_) t.join();
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  std::size_t helpers() const { return threads_.size(); }

  std::future<std::string> compress(std::string raw) {
    std::packaged_task<std::string()> task(
        [raw = std::move(raw)] { return deflated(raw, kContentLevel); });
    // The future must be taken before the task is moved into the queue. It also carries an
    // exception thrown in the task to whoever calls get().
    std::future<std::string> result = task.get_future();
    if (threads_.empty()) {
      // Without helpers the work is done here, and the future is ready when it is returned.
      task();
      return result;
    }
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
    return result;
  }

 private:
  void work() {
    for (;;) {
      std::packaged_task<std::string()> task;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        // Awake with nothing queued means stopping; while tasks remain they are taken first, even
        // after stopping_ is set.
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      // Runs with the lock released, so that helpers compress side by side and new pages can be
      // queued meanwhile.
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<std::string()>> tasks_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

// One embedded font: a font program at whatever sizes the texts use it.
struct PdfFontUse {
  // The font's own data, from which widths, characters and the embedded subset are taken.
  std::unique_ptr<PdfFontProgram> program;
  int object = 0;  // the Type0 font; its parts are numbered at the end
  std::string resource;
  // By glyph index, one entry for each glyph of the program. What is marked here decides the
  // subset, the widths and the character map that writeFont() writes.
  std::vector<bool> used;
  std::unordered_map<quint32, std::u16string> texts;  // glyphs the character map does not name
};

struct PdfDocument::State {
  // The device texts are measured on: a PDF device of 1200 dots an inch,
  // as the page painter measures on paper, so that a text stands in the
  // file where the printer puts it.
  QBuffer sink;
  // Serves for measuring and shaping; no page is painted on it. It holds a pointer to `sink`,
  // which therefore has to be declared before it.
  QPdfWriter device{&sink};

  std::FILE* file = nullptr;
  // Bytes handed to write() so far, which is where the next object starts. The cross-reference
  // table is made from it, so whatever goes into the file has to pass through write().
  long long offset = 0;
  // Once set it stays set: write() then does nothing and finish() returns false.
  bool failed = false;
  std::vector<long long> offsets{0};  // by object number; 0 for one not written yet
  std::vector<int> pages;             // page objects

  // Texts shaped once per font, as the painter keeps them.
  std::unordered_map<std::string, FontShapes> shapes;
  FaceList faces;
  std::vector<PdfFontUse> fonts;
  // Index in `fonts` by family, style, weight and slant; -1 remembers a font that cannot be
  // embedded, so its program is not loaded again.
  std::unordered_map<std::string, int> fontByKey;
  struct FaceUse {
    int font = -1;  // in `fonts`, or -1: drawn as outlines
    double size = 0;
    bool known = false;
  };
  std::vector<FaceUse> faceUses;  // by face
  // Path operators relative to the glyph's own origin, so one entry serves wherever the glyph
  // stands.
  std::unordered_map<std::uint64_t, std::string> outlines;  // face << 32 | glyph

  struct Image {
    std::filesystem::file_time_type written;
    int object = 0;  // 0: the file could not be read
    std::string resource;
  };
  // By path. A file that could not be read has an entry too, with object 0.
  std::unordered_map<std::string, Image> images;
  std::vector<std::pair<std::string, int>> imageResources;

  Compressor compressor;
  struct Pending {
    int page = 0, content = 0;
    double width = 0, height = 0;
    std::future<std::string> data;
  };
  // Pages in their order, oldest in front. Helpers may finish them in another order, but
  // writeReady() takes them from the front.
  std::deque<Pending> pending;

  // The page being written.
  std::string content;
  // These fields mirror the state a reader has at the end of `content`, so operators that would
  // change nothing are left out. Whatever is appended to `content` directly must keep them true.
  bool inText = false;
  int textFont = -1;
  double textSize = 0;
  bool lineSet = false;  // a text matrix set in this text block
  // Start of the last line of glyphs, in the rounded numbers of the file; the next Td is counted
  // from here.
  double lineX = 0, lineY = 0;
  // While one of these is false the matching value below means nothing, and the next use writes
  // its operator.
  bool fillKnown = false, strokeKnown = false, widthKnown = false;
  std::uint32_t fill = 0, stroke = 0;
  double lineWidth = 0;

  // The font of the texts being written.
  report::Font font;
  bool fontSet = false;
  QFont qfont;
  std::unique_ptr<QFontMetricsF> metrics;
  // Points into `shapes`. Elements of an unordered_map keep their address as it grows, so adding
  // another font leaves this valid.
  FontShapes* shaped = nullptr;

  State() { device.setResolution(1200); }

  // An object's number is its index in `offsets`. It can be handed out, and referred to by others,
  // long before the object is written; the 0 stays until beginObject() fills it in.
  int newObject() {
    offsets.push_back(0);
    return int(offsets.size() - 1);
  }

  void write(const char* data, std::size_t size) {
    if (failed || file == nullptr) return;
    // A short write, such as on a full disk, spoils the whole file: offsets after it would no
    // longer be true.
    if (size > 0 && std::fwrite(data, 1, size, file) != size) failed = true;
    offset += (long long)size;
  }
  void write(const std::string& text) { write(text.data(), text.size()); }

  void beginObject(int object) {
    // Has to be noted before the header is written, since the table points at the object's number.
    if (object > 0 && std::size_t(object) < offsets.size()) offsets[std::size_t(object)] = offset;
    write(std::to_string(object) + " 0 obj\n");
  }
  void object(int object, const std::string& body) {
    beginObject(object);
    write(body);
    write("\nendobj\n");
  }
  void stream(int object, const std::string& dictionary, const std::string& data) {
    beginObject(object);
    // Length counts the data alone; the line end before endstream is not part of it.
    write("<<" + dictionary + "/Length " + std::to_string(data.size()) + ">>\nstream\n");
    write(data);
    write("\nendstream\nendobj\n");
  }

  // ---- the content of a page ----

  void endText() {
    // Paths, images and the q and Q operators may not stand inside a text block, so whatever
    // writes one calls this first.
    if (!inText) return;
    content += "ET\n";
    inText = false;
  }
  void setFill(std::uint32_t rgb) {
    // A page of black texts writes its colour once. The rg operator is allowed inside a text
    // block, so the block stays open.
    if (fillKnown && fill == rgb) return;
    colour(content, rgb, "rg");
    fill = rgb;
    fillKnown = true;
  }
  void setStroke(std::uint32_t rgb, double width) {
    if (!strokeKnown || stroke != rgb) {
      colour(content, rgb, "RG");
      stroke = rgb;
      strokeKnown = true;
    }
    // Colour and width are tracked apart: a rule of another width in the same colour writes just
    // the w operator.
    if (!widthKnown || lineWidth != width) {
      number(content, width);
      content += " w\n";
      lineWidth = width;
      widthKnown = true;
    }
  }
  // After a restore the state is what it was before the save.
  void restored() {
    // The values before the save are not kept, so all three are forgotten and written anew at
    // their next use. That costs a few bytes and cannot leave a wrong colour.
    fillKnown = strokeKnown = widthKnown = false;
  }

  FaceUse& faceUse(int face) {
    // Growing the vector can move its elements: a reference returned earlier must not be used
    // after a call for a new face.
    if (std::size_t(face) >= faceUses.size()) faceUses.resize(std::size_t(face) + 1);
    FaceUse& use = faceUses[std::size_t(face)];
    if (use.known) return use;
    use.known = true;
    const QRawFont& raw = faces[face];
    // In thousandths of an inch: a 9 point font is requested as 7.5 points at 1200 dpi, which is
    // 125 pixels, and 125 times the page's scale of 0.072 is 9 points again.
    use.size = raw.pixelSize();
    // The size is left out of the key, so a font used at several sizes is embedded once; the size
    // goes with each Tf operator.
    const std::string key = (raw.familyName() + '|' + raw.styleName() + '|' + QString::number(raw.weight()) +
                             '|' + QString::number(int(raw.style())))
                                .toStdString();
    auto it = fontByKey.find(key);
    if (it == fontByKey.end()) {
      PdfFontUse font;
      font.program = std::make_unique<PdfFontProgram>(raw);
      if (font.program->embeddable()) {
        // Numbered now, so the resources can name it; the object itself is written by writeFont()
        // when the glyphs used are known.
        font.object = newObject();
        font.resource = "F" + std::to_string(fonts.size());
        font.used.assign(std::size_t(font.program->glyphCount()), false);
        fonts.push_back(std::move(font));
        it = fontByKey.emplace(key, int(fonts.size() - 1)).first;
      } else {
        it = fontByKey.emplace(key, -1).first;
      }
    }
    use.font = it->second;
    return use;
  }

  // Whether the font's character map names the glyph's text: a joined
  // pair of letters there is its presentation form (U+FB01 for "fi"),
  // which a search for the word would not find.
  static bool named(const PdfFontUse& font, quint32 glyph) {
    const char32_t c = font.program->character(glyph);
    // 0 is a glyph without a character. The range is the block of presentation forms, whose glyphs
    // get their letters from learnTexts() instead.
    return c != 0 && (c < 0xFB00 || c > 0xFB4F);
  }

  // Learns which characters the glyphs of a text stand for where the font's
  // character map does not say (ligatures): the glyphs are walked beside
  // the glyphs each character has on its own.
  void learnTexts(PdfFontUse& font, const quint32* glyphs, qsizetype count, const QString& text) {
    // For "fire" shaped as fi, r, e beside f, i, r, e: fi differs from f, the search finds the
    // next glyph r at index 2, and fi is given the characters from 0 to 2. Then r and e match one
    // to one.
    const QList<quint32> nominal = font.program->face().glyphIndexesForString(text);
    qsizetype i = 0, j = 0;
    // Keeps j a valid index in both the glyph list and the text, should their lengths differ.
    const qsizetype length = std::min<qsizetype>(nominal.size(), text.size());
    while (i < count && j < length) {
      if (glyphs[i] == nominal[j]) {
        ++i;
        ++j;
        continue;
      }
      qsizetype k = j + 1;
      if (i + 1 < count) {
        while (k < length && nominal[k] != glyphs[i + 1]) ++k;
      } else {
        // The last glyph has no successor to look for, so it takes all the characters left.
        k = length;
      }
      const quint32 g = glyphs[i];
      // The first text learned for a glyph stays. Glyphs the character map names are left to it.
      if (!named(font, g) && !font.texts.count(g))
        font.texts.emplace(g, text.mid(j, k - j).toStdU16String());
      ++i;
      j = k;
    }
  }

  // Glyphs of one face; positions from `origin`, the baseline in them.
  void glyphs(int face, const quint32* glyph, const QPointF* position, qsizetype count, const QPointF& origin,
              std::uint32_t rgb, const std::string& text) {
    // Nothing is opened or set for an empty run, so callers need not test for one.
    if (count <= 0) return;
    FaceUse& use = faceUse(face);
    if (use.font < 0) {
      outlineGlyphs(face, glyph, position, count, origin, rgb);
      return;
    }
    PdfFontUse& font = fonts[std::size_t(use.font)];
    bool unknown = false;
    for (qsizetype i = 0; i < count; ++i) {
      const quint32 g = glyph[i];
      if (g >= font.used.size()) continue;
      if (!font.used[g]) {
        font.used[g] = true;
        // A glyph counts as unknown at its first use only, so texts of familiar glyphs skip the
        // walk in learnTexts().
        if (!named(font, g)) unknown = true;
      }
    }
    // An empty text is how a caller says that these glyphs cannot be matched with characters.
    if (unknown && !text.empty()) learnTexts(font, glyph, count, QString::fromStdString(text));

    if (!inText) {
      content += "BT\n";
      inText = true;
      // BT resets the text matrix, so the first line of a block needs Tm. The font is written
      // again too, as a Q since the last block may have put back another.
      lineSet = false;
      textFont = -1;
    }
    setFill(rgb);
    if (textFont != use.font || textSize != use.size) {
      content += '/';
      content += font.resource;
      content += ' ';
      number(content, use.size);
      content += " Tf\n";
      textFont = use.font;
      textSize = use.size;
    }
    const double size = use.size;
    qsizetype i = 0;
    while (i < count) {
      // A line of glyphs on one baseline.
      const double x = origin.x() + position[i].x();
      const double y = origin.y() + position[i].y();
      // Where the reader puts the line, from the numbers as written.
      if (!lineSet) {
        // The page matrix turns the y axis downwards; the -1 turns the letters upright again.
        content += "1 0 0 -1 ";
        numbers(content, x, y);
        content += " Tm";
        lineX = rounded(x);
        lineY = rounded(y);
        lineSet = true;
      } else {
        // Td counts from the start of the last line, with y upwards: going from 100 down to 150
        // gives a dy of -50, and lineY becomes 150.
        const double dx = rounded(x - lineX), dy = rounded(lineY - y);
        numbers(content, dx, dy);
        content += " Td";
        lineX += dx;
        lineY -= dy;
      }
      // Follows where the reader will draw the next glyph, from the widths in the font and the
      // moves written so far.
      double pen = lineX;
      // The glyphs go straight into the content; a line that needs moves
      // between its glyphs becomes an array.
      const std::size_t start = content.size();
      content += '<';
      bool adjusted = false;
      const double perUnit = size / 1000.0;
      qsizetype k = i;
      for (; k < count; ++k) {
        const double wantX = origin.x() + position[k].x();
        const double wantY = origin.y() + position[k].y();
        // Compared exactly: a glyph at any other height ends this line, and the outer loop starts
        // a new one with its own Td.
        if (k > i && wantY != y) break;
        // A thousandth of the size either way is left as it is (the
        // positions of the layout are rounded finer than the widths).
        const double off = (pen - wantX) / perUnit;
        // The first glyph is placed by Tm or Td and needs no move. At size 125 a unit is 0.125, so
        // a pen 0.5 too far right gives 4, written between the strings; a positive number in TJ
        // moves back to the left.
        if ((off >= 1.5 || off <= -1.5) && k > i) {
          const long long adjust = std::llround(off);
          content += '>';
          integer(content, adjust);
          content += '<';
          adjusted = true;
          // Moves by the rounded number, as the reader does; the rest remains in `off` for the
          // next glyph and is corrected once it grows large enough.
          pen -= double(adjust) * perUnit;
        }
        hex4(content, glyph[k]);
        pen += font.program->width(glyph[k]) * perUnit;
      }
      if (adjusted) {
        // Whether the line needs an array is known only at its end, so the bracket goes in
        // afterwards, at the place where the line began.
        content.insert(start, 1, '[');
        content += ">]TJ\n";
      } else {
        content += ">Tj\n";
      }
      i = k;
    }
  }

  // A face this file cannot embed: its glyphs are filled outlines.
  void outlineGlyphs(int face, const quint32* glyph, const QPointF* position, qsizetype count,
                     const QPointF& origin, std::uint32_t rgb) {
    endText();
    setFill(rgb);
    for (qsizetype i = 0; i < count; ++i) {
      // The face takes the upper 32 bits and the glyph the lower, so glyph 5 of face 2 and glyph 2
      // of face 5 have different keys.
      const std::uint64_t key = (std::uint64_t(std::uint32_t(face)) << 32) | glyph[i];
      auto it = outlines.find(key);
      if (it == outlines.end()) {
        const QPainterPath path = faces[face].pathForGlyph(glyph[i]);
        std::string ops;
        for (int e = 0; e < path.elementCount(); ++e) {
          const QPainterPath::Element el = path.elementAt(e);
          if (el.isMoveTo()) {
            // A further move starts another contour, such as the hole of an o, so the one before
            // it is closed first.
            if (e > 0) ops += "h\n";
            numbers(ops, el.x, el.y);
            ops += " m\n";
          } else if (el.isLineTo()) {
            numbers(ops, el.x, el.y);
            // Qt stores a cubic curve as three elements, two control points and the end, which is
            // the order the c operator takes.
            ops += " l\n";
          } else if (el.isCurveTo() && e + 2 < path.elementCount()) {
            for (int p = 0; p < 3; ++p) {
              const QPainterPath::Element c = path.elementAt(e + p);
              numbers(ops, c.x, c.y);
              ops += ' ';
            }
            ops += "c\n";
            e += 2;
          }
        }
        // A glyph with no outline, such as a space, keeps an empty string: it is remembered but
        // draws nothing.
        if (!ops.empty()) ops += "h f\n";
        it = outlines.emplace(key, std::move(ops)).first;
      }
      if (it->second.empty()) continue;
      // Shifts the outline to the glyph's place inside a save and restore, so the shifts do not
      // add up from glyph to glyph.
      content += "q 1 0 0 1 ";
      numbers(content, origin.x() + position[i].x(), origin.y() + position[i].y());
      content += " cm\n";
      content += it->second;
      content += "Q\n";
      restored();
      setFill(rgb);
    }
  }

  void underline(double x, double baseline, double width, std::uint32_t rgb) {
    if (width <= 0) return;
    endText();
    // At least a thousandth of an inch: a PDF width of 0 means the thinnest line the device can
    // draw.
    setStroke(rgb, std::max(metrics->lineWidth(), 1.0));
    numbers(content, x, baseline + metrics->underlinePos());
    content += " m ";
    numbers(content, x + width, baseline + metrics->underlinePos());
    content += " l S\n";
  }

  // Glyph runs as the text layout gives them (decorations, fallbacks).
  void runs(const QList<QGlyphRun>& list, const QPointF& origin, std::uint32_t rgb, const std::string& text) {
    for (const QGlyphRun& run : list) {
      const QList<quint32> ids = run.glyphIndexes();
      const QList<QPointF> at = run.positions();
      // Each glyph needs its position; a run where the counts differ cannot be placed and is left
      // out.
      if (ids.isEmpty() || ids.size() != at.size()) continue;
      glyphs(faces.idOf(run.rawFont()), ids.constData(), at.constData(), ids.size(), origin, rgb, text);
      if (run.underline()) {
        const QRectF box = run.boundingRect();
        // The run's box and positions share one origin, so their difference is the length from the
        // first glyph to the right edge.
        underline(origin.x() + at.front().x(), origin.y() + at.front().y(), box.right() - at.front().x(), rgb);
      }
    }
  }

  void shapedText(const Shaped& s, const QPointF& origin, std::uint32_t rgb, const std::string& text) {
    if (!s.pieces.empty()) {
      // A text split over several faces is passed on as empty: which characters belong to which
      // piece is not known here, so no glyph learns a wrong text.
      for (const Shaped::Piece& piece : s.pieces)
        glyphs(piece.face, piece.glyphs.constData(), piece.positions.constData(), piece.glyphs.size(), origin,
               rgb, s.pieces.size() == 1 ? text : std::string());
      return;
    }
    runs(s.runs, origin, rgb, text);
  }

  void useFont(const report::Font& f) {
    // Metrics and shapes are set up again just when the shaping changes. The colour is not read
    // from `font`: each text passes the one in its own item.
    if (fontSet && sameShaping(f, font)) return;
    font = f;
    fontSet = true;
    qfont = reportFont(f, device.logicalDpiY());
    // Measured on the PDF device, the same one the texts are shaped for, so metrics and glyph
    // positions agree.
    metrics = std::make_unique<QFontMetricsF>(qfont, &device);
    shaped = &shapes[shapingKey(f)];
  }

  void text(const report::TextItem& item) {
    if (item.text.empty()) return;
    useFont(item.font);
    const std::string& text = item.text;
    const TextPlace place =
        placeText(item, [&]() -> const Shaped& { return shaped->shaped(text, qfont, &device, faces); });
    switch (place.kind) {
      case TextPlace::Kind::Free:
        // The origin is the item's top left corner, not its baseline: the shaped positions already
        // reach down to the baseline.
        shapedText(shaped->shaped(text, qfont, &device, faces), QPointF(item.x, item.y), item.font.color, text);
        return;
      case TextPlace::Kind::Fitted:
        shapedText(*place.shaped, QPointF(place.x, item.y), item.font.color, text);
        return;
      case TextPlace::Kind::Boxed:
        boxText(item);
        return;
    }
  }

  // A text in its box, line by line, cut at the box's edges: as Qt lays out
  // a text drawn in a rectangle.
  void boxText(const report::TextItem& item) {
    // A box without a height is given one line's height, so its clip does not cut away the whole
    // text.
    const double height = item.height > 0 ? item.height : metrics->height();
    QString text = QString::fromStdString(item.text);
    // QTextLayout does not break at a newline character, but it does at a line separator.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, qfont, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const double leading = metrics->leading();
    // Cancels the leading added in the first round, so the first line starts at 0 and leading
    // falls between lines.
    double y = -leading;
    for (;;) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      // Far wider than any page, so that a long line runs on to the box's edge and is cut there
      // instead of wrapping.
      line.setLineWidth(0x01000000);
      y += leading;
      y = std::ceil(y);
      line.setPosition(QPointF(0, y));
      y += line.height();
      // The line that reaches the bottom is still kept, to be cut by the clip. In a box 300 high,
      // lines of 140 without leading start at 0, 140 and 280; the third ends at 420 and is the
      // last.
      if (y >= height) break;
    }
    layout.endLayout();
    // The clip needs a save, which cannot stand in an open text block.
    endText();
    content += "q ";
    numbers(content, item.x, item.y, item.width, height);
    content += " re W n\n";
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      const double advance = line.horizontalAdvance();
      double xoff = 0;
      // Negative when the line is wider than its box: 600 in 500 gives -100 to the right and -50
      // centred, so the clip cuts the left side or both sides.
      if (item.align == report::Align::Right) xoff = item.width - advance;
      if (item.align == report::Align::Center) xoff = (item.width - advance) / 2;
      // The line's height within the box is already in the positions of its runs, so just the
      // item's y is added.
      runs(line.glyphRuns(), QPointF(item.x + xoff, item.y), item.font.color, std::string());
    }
    endText();
    content += "Q\n";
    // Colours set inside the clip went with the Q.
    restored();
  }

  void line(const report::LineItem& item) {
    endText();
    // A zero pen width becomes one thousandth, as penFor() does for the painter.
    setStroke(item.color, item.penWidth > 0 ? item.penWidth : 1);
    numbers(content, item.x1, item.y1);
    content += " m ";
    numbers(content, item.x2, item.y2);
    content += " l S\n";
  }

  void box(const report::BoxItem& item) {
    const bool pen = item.penWidth > 0;
    // Neither outline nor area: nothing is written, and an open text block can go on.
    if (!pen && !item.filled) return;
    endText();
    // Colours and width come before the rectangle, as no such operator may stand between a path
    // and its painting.
    if (pen) setStroke(item.color, item.penWidth);
    if (item.filled) setFill(item.fill);
    numbers(content, item.x, item.y, item.width, item.height);
    content += pen && item.filled ? " re B\n" : pen ? " re S\n" : " re f\n";
  }

  // The same logo on every page is one image in the file.
  void image(const report::ImageItem& item) {
    if (item.path.empty() || item.width <= 0 || item.height <= 0) return;
    std::error_code ec;
    // On an error this is a fixed lowest time, so a missing file compares equal on later pages and
    // is not tried again until it appears.
    const auto written = std::filesystem::last_write_time(item.path, ec);
    auto it = images.find(item.path);
    // A file changed during the run is read again and becomes a new image; pages already built
    // keep the old one by its resource name.
    if (it == images.end() || it->second.written != written) {
      Image entry{written, 0, {}};
      const QImage read = QImageReader(QString::fromStdString(item.path)).read();
      // A missing logo leaves its place blank: the report itself still prints.
      if (!read.isNull()) entry = writeImage(read, written);
      it = images.insert_or_assign(item.path, entry).first;
    }
    if (it->second.object == 0) return;
    endText();
    content += "q ";
    number(content, item.width);
    content += " 0 0 ";
    // An image fills a unit square with its top at y = 1. At y 1000 and height 200 the top lands
    // on -200 + 1200 = 1000 and the bottom on 1200, so the picture stands upright on the flipped
    // page.
    numbers(content, -item.height, item.x, item.y + item.height);
    content += " cm /";
    content += it->second.resource;
    content += " Do Q\n";
    restored();
  }

  Image writeImage(const QImage& source, std::filesystem::file_time_type written) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    // Rows are copied one at a time because QImage pads them to four bytes: 5 pixels take 15 bytes
    // in a row of 16, and the padding must not reach the file.
    std::string pixels;
    pixels.reserve(std::size_t(rgb.width()) * std::size_t(rgb.height()) * 3);
    for (int y = 0; y < rgb.height(); ++y)
      pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), std::size_t(rgb.width()) * 3);
    int mask = 0;
    // RGB data has no room for transparency, so it goes into a grey image of its own, which the
    // picture names as its SMask.
    if (source.hasAlphaChannel()) {
      const QImage alpha = source.convertToFormat(QImage::Format_Alpha8);
      std::string values;
      for (int y = 0; y < alpha.height(); ++y)
        values.append(reinterpret_cast<const char*>(alpha.constScanLine(y)), std::size_t(alpha.width()));
      mask = newObject();
      stream(mask,
             "/Type/XObject/Subtype/Image/Width " + std::to_string(alpha.width()) + "/Height " +
                 std::to_string(alpha.height()) + "/ColorSpace/DeviceGray/BitsPerComponent 8/Filter/FlateDecode",
             deflated(values, Z_DEFAULT_COMPRESSION));
    }
    Image entry{written, newObject(), "I" + std::to_string(imageResources.size())};
    stream(entry.object,
           "/Type/XObject/Subtype/Image/Width " + std::to_string(rgb.width()) + "/Height " +
               std::to_string(rgb.height()) + "/ColorSpace/DeviceRGB/BitsPerComponent 8" +
               (mask ? "/SMask " + std::to_string(mask) + " 0 R" : std::string()) + "/Filter/FlateDecode",
           deflated(pixels, Z_DEFAULT_COMPRESSION));
    // Added once for each name taken from the list's size, so names stay unique and run I0, I1 and
    // so on.
    imageResources.emplace_back(entry.resource, entry.object);
    return entry;
  }

  // ---- pages in order ----

  void writeReady(bool all) {
    while (!pending.empty()) {
      Pending& p = pending.front();
      // Limits how many pages wait in memory: with three helpers the ninth waiting page makes the
      // writer block on the oldest; with none the limit is two.
      const bool full = pending.size() > 2 * compressor.helpers() + 2;
      if (!all && !full && p.data.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
      const std::string data = p.data.get();
      // Even a blank page compresses to some bytes, so empty data means the compression failed.
      if (data.empty()) failed = true;
      // Objects 2 and 4, the page tree and the resources, are among the numbers open() sets aside;
      // finish() writes them.
      std::string page = "<</Type/Page/Parent 2 0 R/MediaBox[0 0 ";
      numbers(page, p.width, p.height);
      page += "]/Resources 4 0 R/Contents " + std::to_string(p.content) + " 0 R>>";
      object(p.page, page);
      stream(p.content, "/Filter/FlateDecode", data);
      // Last, because `p` refers to this element.
      pending.pop_front();
    }
  }

  void addPage(const report::Page& page) {
    // At least one thousandth either way, so the page area is not empty or negative. A width of
    // 8500 gives 612 points.
    const double width = std::max(page.width, 1) * kPoints;
    const double height = std::max(page.height, 1) * kPoints;
    content.clear();
    inText = false;
    // A page's content starts with the default graphics state, so nothing known from the page
    // before holds here.
    restored();
    // Thin rules are set on whole device pixels, as a screen shows them
    // crisp; then thousandths of an inch from the top left corner.
    content += "/G0 gs 0.072 0 0 -0.072 0 ";
    // Moves the origin to the top: on a page 11000 high, which is 792 points, y = 0 lands on 792
    // and y = 11000 on 0.
    number(content, height);
    content += " cm\n";
    for (const report::PageItem& entry : page.items) {
      std::visit(
          [&](const auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, report::TextItem>) text(item);
            else if constexpr (std::is_same_v<T, report::LineItem>) line(item);
            else if constexpr (std::is_same_v<T, report::BoxItem>) box(item);
            else image(item);
          },
          entry);
    }
    endText();
    Pending p;
    p.page = newObject();
    p.content = newObject();
    p.width = width;
    p.height = height;
    pages.push_back(p.page);
    // Hands over a copy, so `content` can be cleared and filled for the next page while helpers
    // still work on this one.
    p.data = compressor.compress(content);
    pending.push_back(std::move(p));
    writeReady(false);
  }

  // ---- the end of the file ----

  static std::string subsetTag(int index, const std::vector<bool>& used) {
    // A subset's name needs a tag of six capitals before the plus sign. It is hashed from the
    // font's index and the glyphs used, so the same pages give the same tag.
    std::uint32_t hash = 2166136261u ^ std::uint32_t(index);
    for (std::size_t g = 0; g < used.size(); ++g)
      if (used[g]) hash = (hash ^ std::uint32_t(g)) * 16777619u;
    std::string tag;
    for (int i = 0; i < 6; ++i) {
      tag.push_back(char('A' + hash % 26));
      hash /= 26;
    }
    return tag;
  }

  static void utf16(std::string& out, char32_t c) {
    if (c >= 0x10000) {
      // Beyond 16 bits a character takes two units: U+1F600 leaves 0xF600, whose upper part gives
      // D83D and lower ten bits DE00.
      c -= 0x10000;
      hex4(out, 0xD800 + (c >> 10));
      hex4(out, 0xDC00 + (c & 0x3FF));
    } else {
      hex4(out, c);
    }
  }

  void writeFont(int index, PdfFontUse& font) {
    const PdfFontProgram& program = *font.program;
    const std::string name = subsetTag(index, font.used) + '+' + program.name();
    const int cidFont = newObject(), descriptor = newObject(), fontFile = newObject(), toUnicode = newObject();

    // The page contents hold the font's own glyph numbers and CIDToGIDMap is Identity, so the
    // subset must keep those numbers.
    const std::string fontData = program.subset(font.used);
    // Length1 is the size of the font before compression.
    stream(fontFile, "/Length1 " + std::to_string(fontData.size()) + "/Filter/FlateDecode",
           deflated(fontData, Z_DEFAULT_COMPRESSION));

    std::string d = "<</Type/FontDescriptor/FontName/" + name + "/Flags " +
                    std::to_string(4 | (program.fixedPitch ? 1 : 0) | (program.italicAngle != 0 ? 64 : 0)) +
                    "/FontBBox[" + std::to_string(program.bbox[0]) + ' ' + std::to_string(program.bbox[1]) + ' ' +
                    std::to_string(program.bbox[2]) + ' ' + std::to_string(program.bbox[3]) + "]/ItalicAngle ";
    number(d, program.italicAngle);
    d += "/Ascent " + std::to_string(program.ascent) + "/Descent " + std::to_string(program.descent) +
         "/CapHeight " + std::to_string(program.capHeight) + "/StemV 80/FontFile2 " + std::to_string(fontFile) +
         " 0 R>>";
    object(descriptor, d);

    // Widths of the glyphs used, runs of consecutive glyphs together.
    std::string widths = "[";
    // Glyphs 3, 4, 5 and 9 give two groups, 3 with three widths and 9 with one. The inner loop
    // moves g on, so the outer one has no step.
    for (std::size_t g = 0; g < font.used.size();) {
      if (!font.used[g]) {
        ++g;
        continue;
      }
      widths += std::to_string(g) + '[';
      bool first = true;
      for (; g < font.used.size() && font.used[g]; ++g) {
        if (!first) widths += ' ';
        // The same widths glyphs() moves its pen by; if the two differed, the gaps it writes would
        // be wrong.
        number(widths, program.width(quint32(g)));
        first = false;
      }
      widths += "]\n";
    }
    widths += ']';
    object(cidFont, "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + name +
                        "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
                        std::to_string(descriptor) + " 0 R/CIDToGIDMap/Identity/W" + widths + ">>");

    // Which characters each glyph stands for, so the text can be searched
    // and copied.
    std::vector<std::string> entries;
    for (std::size_t g = 0; g < font.used.size(); ++g) {
      if (!font.used[g]) continue;
      std::string target;
      // A learned text goes before the character map, so a joined fi is found as two letters. A
      // glyph with neither gets no entry: it is drawn but cannot be searched.
      if (auto t = font.texts.find(quint32(g)); t != font.texts.end() && !t->second.empty()) {
        for (const char16_t u : t->second) hex4(target, u);
      } else if (const char32_t c = program.character(quint32(g)); c != 0) {
        utf16(target, c);
      } else {
        continue;
      }
      std::string entry = "<";
      hex4(entry, quint32(g));
      entries.push_back(entry + "> <" + target + ">\n");
    }
    std::string cmap =
        "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
        "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A bfchar block may hold at most 100 entries, so 250 become blocks of 100, 100 and 50.
    for (std::size_t i = 0; i < entries.size(); i += 100) {
      const std::size_t n = std::min<std::size_t>(100, entries.size() - i);
      cmap += std::to_string(n) + " beginbfchar\n";
      for (std::size_t k = 0; k < n; ++k) cmap += entries[i + k];
      cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    stream(toUnicode, "/Filter/FlateDecode", deflated(cmap, Z_DEFAULT_COMPRESSION));

    // Written under the number faceUse() gave out, which the resources refer to.
    object(font.object, "<</Type/Font/Subtype/Type0/BaseFont/" + name + "/Encoding/Identity-H/DescendantFonts[" +
                            std::to_string(cidFont) + " 0 R]/ToUnicode " + std::to_string(toUnicode) + " 0 R>>");
  }

  bool finish() {
    if (file == nullptr) return false;
    // A report without pages still gives a file that opens, with one page from a default Page.
    if (pages.empty()) addPage(report::Page{});
    writeReady(true);
    // After the last addPage(), since a glyph first used later would be missing from the subset.
    for (std::size_t i = 0; i < fonts.size(); ++i) writeFont(int(i), fonts[i]);
    object(5, "<</Type/ExtGState/SA true>>");
    std::string resources = "<</ExtGState<</G0 5 0 R>>";
    if (!fonts.empty()) {
      resources += "/Font<<";
      for (const PdfFontUse& f : fonts) resources += '/' + f.resource + ' ' + std::to_string(f.object) + " 0 R";
      resources += ">>";
    }
    if (!imageResources.empty()) {
      resources += "/XObject<<";
      for (const auto& [name, obj] : imageResources) resources += '/' + name + ' ' + std::to_string(obj) + " 0 R";
      resources += ">>";
    }
    resources += ">>";
    object(4, resources);
    std::string kids;
    kids.reserve(pages.size() * 8);
    for (const int p : pages) kids += std::to_string(p) + " 0 R ";
    object(2, "<</Type/Pages/Count " + std::to_string(pages.size()) + "/Kids[" + kids + "]>>");
    object(1, "<</Type/Catalog/Pages 2 0 R>>");
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(date, sizeof date, "D:%Y%m%d%H%M%SZ", &utc);
    object(3, std::string("<</Creator(QARU)/Producer(QARU)/CreationDate(") + date + ")>>");

    // Taken before the table is written: startxref has to give the table's own position.
    const long long xref = offset;
    std::string table = "xref\n0 " + std::to_string(offsets.size()) + "\n0000000000 65535 f \n";
    for (std::size_t i = 1; i < offsets.size(); ++i) {
      // Readers would look for such an object at the start of the file, so the result counts as
      // failed.
      if (offsets[i] == 0) failed = true;  // an object numbered but never written
      char line[24];
      // Table entries have a fixed length of 20 bytes, line end included, because readers reach an
      // entry by its number.
      std::snprintf(line, sizeof line, "%010lld 00000 n \n", offsets[i]);
      table += line;
    }
    write(table);
    write("trailer\n<</Size " + std::to_string(offsets.size()) + "/Root 1 0 R/Info 3 0 R>>\nstartxref\n" +
          std::to_string(xref) + "\n%%EOF\n");
    // Buffered data may fail to reach the disk only now, so both results count. Closing is tried
    // even when flushing failed.
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    // Marks the file as closed, so that abandon(), which the destructor calls, does not close it
    // twice.
    file = nullptr;
    return flushed && closed && !failed;
  }
};

PdfDocument::PdfDocument() : state_(std::make_unique<State>()) {}

// A document that was not finished is closed here, without its table and trailer.
PdfDocument::~PdfDocument() { abandon(); }

bool PdfDocument::open(const std::string& path) {
  State& s = *state_;
  // An open document is left as it is; a second open() just reports false.
  if (s.file != nullptr) return false;
  s.file = std::fopen(path.c_str(), "wb");
  if (s.file == nullptr) return false;
  // A megabyte of buffer, as pages arrive in many small writes. It has to be set before the first
  // write to the file.
  std::setvbuf(s.file, nullptr, _IOFBF, 1 << 20);
  // The catalogue, the page tree, the document's information, the pages'
  // resources and their graphics state come first in numbering and last in
  // the file.
  for (int i = 0; i < 5; ++i) s.newObject();
  // The four bytes above 127 in the comment line tell programs that move files to treat this one
  // as binary.
  s.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  return !s.failed;
}

void PdfDocument::addPage(const report::Page& page) {
  if (state_->file == nullptr) return;
  state_->addPage(page);
}

bool PdfDocument::finish() { return state_->finish(); }

void PdfDocument::abandon() {
  State& s = *state_;
  // Waits for the helpers to finish the pages still queued before their futures are dropped.
  for (State::Pending& p : s.pending) p.data.wait();
  s.pending.clear();
  if (s.file != nullptr) {
    // The file is closed but not removed, so what was written so far stays on disk.
    std::fclose(s.file);
    s.file = nullptr;
  }
}

}  // namespace qaru::qt
