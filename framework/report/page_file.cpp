/*
 * Turns a page into one run of text and back. A file starts with the magic word, the page's
 * number, size and orientation and the item count; then comes one line per item, opened by a
 * letter for its type. Writer appends to a buffer that is written to disk in one piece, while
 * Reader walks the loaded bytes with a position that moves forward past what it has read.
 * ItemWriter and readItem must name the same fields in the same order, since the file carries no
 * field names.
 */
#include "framework/report/page_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

#include "framework/report/error.hpp"

namespace qaru::report {

namespace {

constexpr const char* kMagic = "QPAGE1";

// A page file is written and read once per page of every run, so numbers go
// through to_chars/from_chars rather than the stream formatters, straight
// into the page's buffer.
class Writer {
 public:
  // Written into `room`, which keeps its size from page to page: a page's
  // bytes are not cleared first.
  Writer(std::string& room, std::size_t expected) : bytes_(room) {
    // The expected size is a first guess and the buffer never shrinks here. Bytes of an earlier
    // page may remain beyond used_, which is why bytes() cuts the view there.
    if (bytes_.size() < expected) bytes_.resize(expected);
  }

  template <class T>
  Writer& num(T v) {
    // Room is reserved before writing, so the to_chars result needs no check: the blank takes one
    // byte and the number has the other 47. The blank also parts it from whatever came before.
    char* p = room(kNumberRoom);
    *p++ = ' ';
    p = std::to_chars(p, p + kNumberRoom - 1, v).ptr;
    used_ = static_cast<std::size_t>(p - bytes_.data());
    return *this;
  }
  Writer& flag(bool v) { return num(v ? 1 : 0); }
  // The length counts bytes, not characters, and the colon ends it: "ab" is written as " 2:ab".
  // Without the colon, a text starting with a digit would run into its own length.
  Writer& text(std::string_view s) {
    num(s.size());
    return tag(':').raw(s);
  }
  Writer& tag(char c) {
    *room(1) = c;
    ++used_;
    return *this;
  }
  Writer& raw(std::string_view s) {
    std::memcpy(room(s.size()), s.data(), s.size());
    used_ += s.size();
    return *this;
  }
  // The items of a page nearly all share one font: its text is made once.
  Writer& font(const Font& f) {
    if (!lastFont_ || !sameFont(*lastFont_, f)) {
      // An offset rather than a pointer, because writing the font may grow the buffer and move its
      // bytes. The copy is kept apart from the buffer for the same reason: raw() may grow the
      // buffer before it copies.
      const std::size_t from = used_;
      text(f.face);
      num(f.points).flag(f.bold).flag(f.italic).flag(f.underline).num(f.color);
      lastFontBytes_.assign(bytes_.data() + from, used_ - from);
      lastFont_ = f;
      return *this;
    }
    return raw(lastFontBytes_);
  }
  // The bytes written.
  std::string_view bytes() const { return {bytes_.data(), used_}; }

 private:
  static constexpr std::size_t kNumberRoom = 48;  // a blank and any double's shortest text

  static bool sameFont(const Font& a, const Font& b) {
    return a.face == b.face && a.points == b.points && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.color == b.color;
  }
  char* room(std::size_t n) {
    if (bytes_.size() - used_ < n) grow(n);
    return bytes_.data() + used_;
  }
  // Doubling keeps regrowth rare, and the second term covers a text larger than that: with 128
  // bytes of room, 100 used and 300 to come, the buffer becomes 400.
  [[gnu::noinline]] void grow(std::size_t n) { bytes_.resize(std::max(2 * bytes_.size(), used_ + n)); }

  std::string& bytes_;  // written up to used_, room beyond
  std::size_t used_ = 0;
  std::optional<Font> lastFont_;
  std::string lastFontBytes_;
};

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

  template <class T>
  Reader& num(T& v) {
    skipSpace();
    // from_chars does not skip blanks itself, hence the call above. It also reports a number too
    // large for the type, or a minus sign for an unsigned one, so such a file is refused.
    auto [end, ec] = std::from_chars(s_.data() + pos_, s_.data() + s_.size(), v);
    if (ec != std::errc()) throw ReportError("bad number");
    pos_ = static_cast<std::size_t>(end - s_.data());
    return *this;
  }
  Reader& flag(bool& v) {
    int n = 0;
    num(n);
    if (n != 0 && n != 1) throw ReportError("bad flag");
    v = n == 1;
    return *this;
  }
  std::string text() {
    std::size_t n = 0;
    num(n);
    if (pos_ >= s_.size() || s_[pos_] != ':') throw ReportError("bad text");
    ++pos_;
    // Compared with the bytes left rather than as pos_ + n, which could wrap around for a huge
    // length in a damaged file.
    if (n > s_.size() - pos_) throw ReportError("bad text");
    std::string out(s_.substr(pos_, n));
    pos_ += n;
    return out;
  }
  std::string word() {
    skipSpace();
    std::size_t start = pos_;
    while (pos_ < s_.size() && !isSpace(s_[pos_])) ++pos_;
    return std::string(s_.substr(start, pos_ - start));
  }
  char tag() {
    skipSpace();
    if (pos_ >= s_.size()) throw ReportError("bad item");
    return s_[pos_++];
  }
  Font font() {
    Font f;
    f.face = text();
    num(f.points).flag(f.bold).flag(f.italic).flag(f.underline).num(f.color);
    return f;
  }

 private:
  static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
  void skipSpace() {
    while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
  }
  std::string_view s_;
  std::size_t pos_ = 0;
};

struct ItemWriter {
  Writer& out;
  void operator()(const TextItem& t) const {
    // The alignment goes out as its enum number, so the order of Align's values is part of the
    // file format.
    out.tag('T').num(t.x).num(t.y).num(t.width).num(t.height).num(static_cast<int>(t.align));
    out.font(t.font).text(t.text);
  }
  void operator()(const LineItem& l) const {
    out.tag('L').num(l.x1).num(l.y1).num(l.x2).num(l.y2).num(l.penWidth).num(l.color);
  }
  void operator()(const BoxItem& b) const {
    out.tag('B').num(b.x).num(b.y).num(b.width).num(b.height).num(b.penWidth).num(b.color);
    out.flag(b.filled).num(b.fill);
  }
  void operator()(const ImageItem& i) const {
    out.tag('I').num(i.x).num(i.y).num(i.width).num(i.height).text(i.path);
  }
};

PageItem readItem(char tag, Reader& in) {
  switch (tag) {
    case 'T': {
      TextItem t;
      int align = 0;
      in.num(t.x).num(t.y).num(t.width).num(t.height).num(align);
      // Checked before the cast, so that a damaged file cannot yield an Align with no name. A new
      // alignment needs this range widened.
      if (align < 0 || align > 2) throw ReportError("bad align");
      t.align = static_cast<Align>(align);
      t.font = in.font();
      t.text = in.text();
      return t;
    }
    case 'L': {
      LineItem l;
      in.num(l.x1).num(l.y1).num(l.x2).num(l.y2).num(l.penWidth).num(l.color);
      return l;
    }
    case 'B': {
      BoxItem b;
      in.num(b.x).num(b.y).num(b.width).num(b.height).num(b.penWidth).num(b.color);
      in.flag(b.filled).num(b.fill);
      return b;
    }
    case 'I': {
      ImageItem i;
      in.num(i.x).num(i.y).num(i.width).num(i.height);
      i.path = in.text();
      return i;
    }
    default:
      throw ReportError("bad item");
  }
}

}  // namespace

void writePageFile(const Page& page, const std::filesystem::path& file) {
  // One buffer per thread: pages written on different threads do not share it, and its memory is
  // reused from call to call.
  thread_local std::string room;
  Writer out(room, 64 * page.items.size() + 64);
  out.raw(kMagic);
  out.num(page.number).num(page.width).num(page.height).flag(page.landscape).num(page.items.size());
  out.tag('\n');
  for (const PageItem& item : page.items) {
    std::visit(ItemWriter{out}, item);
    out.tag('\n');
  }
  // One file a page: written with the system's own calls, without a
  // stream and its buffer for bytes that are already all in one piece.
  const std::string_view bytes = out.bytes();
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  bool written = fd >= 0;
  // write() may take fewer bytes than asked, so the loop goes on from where it stopped. A call
  // interrupted by a signal is tried again; any other error, or no progress at all, ends the loop
  // as a failure.
  for (std::size_t done = 0; written && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    if (written) done += static_cast<std::size_t>(n);
  }
  // Some file systems report a failed write only at close, so its result counts too.
  if (fd >= 0 && ::close(fd) != 0) written = false;
  if (!written) throw ReportError("No se pudo escribir el archivo de página " + file.string());
}

Page readPageFile(const std::filesystem::path& file) {
  std::ifstream f(file, std::ios::binary);
  if (!f) throw ReportError("No se pudo abrir el archivo de página " + file.string());
  std::string bytes;
  f.seekg(0, std::ios::end);
  const std::streamoff size = f.tellg();
  f.seekg(0, std::ios::beg);
  if (size > 0) {
    bytes.resize(static_cast<std::size_t>(size));
    f.read(bytes.data(), size);
  }
  if (!f) throw ReportError("No se pudo leer el archivo de página " + file.string());
  Reader in(bytes);
  Page page;
  try {
    std::size_t count = 0;
    if (in.word() != kMagic) throw ReportError("bad header");
    in.num(page.number).num(page.width).num(page.height).flag(page.landscape).num(count);
    // The count is not used to reserve memory: a damaged, huge count simply fails at the first
    // item that is not there.
    for (std::size_t i = 0; i < count; ++i) {
      const char tag = in.tag();
      page.items.push_back(readItem(tag, in));
    }
  } catch (const ReportError&) {
    // The short messages thrown while parsing stay internal; the caller gets this one, which names
    // the file.
    throw ReportError("El archivo de página " + file.string() + " está dañado");
  }
  return page;
}

}  // namespace qaru::report
