#include "framework/qt/pdf_file.hpp"

#include <dlfcn.h>
#include <sched.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <iterator>
#include <string_view>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace qaru::qt {
namespace {

// A fast level packs a report's runs of glyph placements a little less
// tightly in a third of the time of zlib's default.
constexpr int kFastLevel = 3;
thread_local int deflateLevel = Z_DEFAULT_COMPRESSION;

using DeflateCall = int (*)(z_streamp, int);
using DeflateEndCall = int (*)(z_streamp);

// zlib's own routines, behind the program's (below).
DeflateCall zlibDeflate() {
  static const auto call = reinterpret_cast<DeflateCall>(dlsym(RTLD_NEXT, "deflate"));
  return call;
}
DeflateEndCall zlibDeflateEnd() {
  static const auto call = reinterpret_cast<DeflateEndCall>(dlsym(RTLD_NEXT, "deflateEnd"));
  return call;
}

// One page's content, deflated by a helper.
struct Job {
  std::string raw;
  std::string packed;
  std::size_t size = 0;  // of the packed bytes, kept once they are written
  bool done = false;
  bool failed = false;
};

void pack(Job& job) {
  z_stream z{};
  if (deflateInit2_(&z, kFastLevel, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, ZLIB_VERSION,
                    int(sizeof(z_stream))) != Z_OK) {
    job.failed = true;
    return;
  }
  job.packed.resize(deflateBound(&z, uLong(job.raw.size())));
  z.next_in = reinterpret_cast<Bytef*>(job.raw.data());
  z.avail_in = uInt(job.raw.size());
  z.next_out = reinterpret_cast<Bytef*>(job.packed.data());
  z.avail_out = uInt(job.packed.size());
  const int result = zlibDeflate()(&z, Z_FINISH);
  job.packed.resize(z.total_out);
  zlibDeflateEnd()(&z);
  job.failed = result != Z_STREAM_END;
  job.size = job.packed.size();
}

// The processors this process may run on: one alone gets no helpers, as
// handing the work over would only add to it.
int usableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return CPU_COUNT(&set);
}

bool digitsAt(const std::string& text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return false;
  for (std::size_t i = at; i < at + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace

struct PdfFile::State {
  explicit State(const std::string& path) : file(QString::fromStdString(path)) {
    const int helperCount = std::min(usableProcessors() - 1, 3);
    for (int i = 0; i < helperCount; ++i) helpers.emplace_back([this] { help(); });
  }
  ~State() { stop(); }

  struct Segment {
    enum class Kind { Literal, Packed, Length } kind;
    std::string bytes;          // a literal's
    std::shared_ptr<Job> job;   // a page's packed content, or its length
  };

  QFile file;
  std::deque<Segment> segments;  // ended, not yet written, in file order
  std::string open;              // what the writer wrote after the last segment
  qint64 received = 0;           // all the writer wrote: its positions in the file
  // Where the writer's positions and the file's part: at each page content
  // (the packed bytes) and at each length written as 0 (its other digits).
  std::vector<std::pair<qint64, std::shared_ptr<Job>>> contents, lengths;
  int packing = 0;                // page contents not yet written
  z_streamp stream = nullptr;     // the writer's stream being taken
  std::shared_ptr<Job> taking;    // its content
  std::shared_ptr<Job> ended;     // taken in the current page end, its length still to come
  bool failed = false;

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::shared_ptr<Job>> queue;
  std::vector<std::thread> helpers;
  bool stopping = false;

  bool hasHelpers() const { return !helpers.empty(); }

  // The buffers of pages done with, kept for the next pages: a page's
  // content is about the same size each time, and a buffer that size, made
  // anew for every page, came from the system and went back to it.
  std::vector<std::string> spares;  // under the mutex
  std::string spare() {
    std::lock_guard lock(mutex);
    if (spares.empty()) return {};
    std::string buffer = std::move(spares.back());
    spares.pop_back();
    buffer.clear();
    return buffer;
  }
  // Called with the mutex held; empties `buffer` and frees its memory when
  // enough are kept.
  void giveBack(std::string& buffer) {
    if (spares.size() < 4 * helpers.size() + 4) {
      spares.push_back(std::move(buffer));
    }
    std::string().swap(buffer);  // assigning an empty one would keep the memory
  }

  void help() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) return;
        job = std::move(queue.front());
        queue.pop_front();
      }
      job->packed = spare();
      pack(*job);
      {
        std::lock_guard lock(mutex);
        giveBack(job->raw);
        job->done = true;
      }
      changed.notify_all();
    }
  }

  void stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
      queue.clear();
    }
    changed.notify_all();
    for (std::thread& t : helpers) t.join();
    helpers.clear();
  }

  void closeOpen() {
    if (!open.empty()) segments.push_back({Segment::Kind::Literal, std::move(open), nullptr});
    open.clear();
  }

  // The writer starts deflating a page's content.
  void take(z_streamp z) {
    stream = z;
    taking = std::make_shared<Job>();
    taking->raw = spare();
    closeOpen();
    contents.emplace_back(received, taking);
    segments.push_back({Segment::Kind::Packed, {}, taking});
    ++packing;
  }

  int takeInput(z_streamp z, int flush) {
    taking->raw.append(reinterpret_cast<const char*>(z->next_in), z->avail_in);
    z->next_in += z->avail_in;
    z->total_in += z->avail_in;
    z->avail_in = 0;
    return flush == Z_FINISH ? Z_STREAM_END : Z_OK;
  }

  void endTaking() {
    {
      std::lock_guard lock(mutex);
      queue.push_back(taking);
    }
    changed.notify_all();
    ended = std::move(taking);
    stream = nullptr;
  }

  // After the content the writer writes its length object with the length
  // it counted, none: "\nendstream\nendobj\nN 0 obj\n0\nendobj\n". The 0
  // becomes the packed content's length.
  void placeLength() {
    static const std::string head = "\nendstream\nendobj\n";
    static const std::string tail = " 0 obj\n0\nendobj\n";
    std::size_t digits = 0;
    while (digitsAt(open, head.size() + digits, 1)) ++digits;
    if (open.size() != head.size() + digits + tail.size() || open.compare(0, head.size(), head) != 0 ||
        digits == 0 || open.compare(head.size() + digits, tail.size(), tail) != 0) {
      failed = true;
      ended.reset();
      return;
    }
    const std::size_t zero = head.size() + digits + 7;  // " 0 obj\n"
    std::string rest = open.substr(zero + 1);
    open.resize(zero);
    closeOpen();
    lengths.emplace_back(received - qint64(rest.size()) - 1, ended);
    segments.push_back({Segment::Kind::Length, {}, std::move(ended)});
    open = std::move(rest);
    ended.reset();
  }

  void write(const char* data, std::size_t size) {
    if (!failed && file.write(data, qint64(size)) != qint64(size)) failed = true;
  }

  // Writes the segments that are ready, in order; with `waitFor`, waits for
  // the helpers until no more than that many page contents are pending.
  void drain(int waitFor = -1) {
    while (!segments.empty()) {
      Segment& s = segments.front();
      if (s.job) {
        std::unique_lock lock(mutex);
        if (!s.job->done) {
          if (waitFor < 0 || packing <= waitFor) return;
          changed.wait(lock, [&] { return s.job->done; });
        }
      }
      switch (s.kind) {
        case Segment::Kind::Literal: write(s.bytes.data(), s.bytes.size()); break;
        case Segment::Kind::Packed:
          if (s.job->failed) failed = true;
          write(s.job->packed.data(), s.job->packed.size());
          {
            std::lock_guard lock(mutex);
            giveBack(s.job->packed);
          }
          --packing;
          break;
        case Segment::Kind::Length: {
          const std::string n = std::to_string(s.job->size);
          write(n.data(), n.size());
          break;
        }
      }
      segments.pop_front();
    }
  }

  // From the writer's positions to the file's: at each of the writer's
  // positions where the two part, how far the file has gone ahead by then.
  std::vector<std::pair<qint64, qint64>> shifts;
  void makeShifts() {
    std::vector<std::pair<qint64, qint64>> parts;
    for (const auto& [where, job] : contents) parts.emplace_back(where, qint64(job->size));
    for (const auto& [where, job] : lengths)
      parts.emplace_back(where, qint64(std::to_string(job->size).size()) - 1);
    std::sort(parts.begin(), parts.end());
    qint64 by = 0;
    shifts.clear();
    for (const auto& [where, more] : parts) shifts.emplace_back(where, by += more);
  }
  // The file's position of what the writer wrote at its position `at`.
  qint64 moved(qint64 at) const {
    const auto after = std::lower_bound(shifts.begin(), shifts.end(), std::pair<qint64, qint64>(at, 0),
                                        [](const auto& a, const auto& b) { return a.first < b.first; });
    return after == shifts.begin() ? at : at + std::prev(after)->second;
  }

  // The cross-reference table and the start of it, at the end of what the
  // writer wrote, set to the file's positions.
  bool placeReferences() {
    if (contents.empty()) return true;
    makeShifts();
    const std::size_t table = open.rfind("\nxref\n");
    if (table == std::string::npos) return false;
    std::size_t at = table + 6;
    const std::size_t line = open.find('\n', at);
    const std::size_t space = open.find(' ', at);
    if (line == std::string::npos || space == std::string::npos || space > line) return false;
    const long count = std::strtol(open.c_str() + space + 1, nullptr, 10);
    at = line + 1;
    for (long i = 0; i < count; ++i, at += 20) {
      if (!digitsAt(open, at, 10) || open.size() < at + 20) return false;
      if (open[at + 17] != 'n') continue;
      const qint64 was = std::strtoll(open.substr(at, 10).c_str(), nullptr, 10);
      char digits[16];
      std::snprintf(digits, sizeof digits, "%010lld", static_cast<long long>(moved(was)));
      if (std::string_view(digits).size() != 10) return false;
      open.replace(at, 10, digits);
    }
    const std::size_t start = open.find("startxref\n", at);
    if (start == std::string::npos) return false;
    const std::size_t number = start + 10;
    std::size_t end = number;
    while (digitsAt(open, end, 1)) ++end;
    if (end == number) return false;
    const qint64 was = std::strtoll(open.substr(number, end - number).c_str(), nullptr, 10);
    const qint64 tableAt = received - qint64(open.size()) + qint64(table) + 1;
    if (was != tableAt) return false;
    open.replace(number, end - number, std::to_string(moved(was)));
    return true;
  }
};

namespace {
thread_local PdfFile::State* takingFrom = nullptr;  // set by a PageEnd
}  // namespace

PdfFile::PdfFile(const std::string& path) : state_(std::make_unique<State>(path)) {}

PdfFile::~PdfFile() {
  state_->stop();
  if (state_->file.isOpen()) state_->file.close();
}

bool PdfFile::open(OpenMode mode) {
  if (!state_->file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return QIODevice::open(mode);
}

qint64 PdfFile::writeData(const char* data, qint64 size) {
  State& s = *state_;
  if (size <= 0) return 0;
  s.received += size;
  // Without helpers nothing is taken from the writer: what it writes goes
  // straight to the file.
  if (!s.hasHelpers()) {
    s.write(data, std::size_t(size));
    return size;
  }
  if (s.stream != nullptr) s.failed = true;  // nothing else comes amid a page's content
  s.open.append(data, std::size_t(size));
  return size;
}

bool PdfFile::finishFile() {
  State& s = *state_;
  s.drain(0);
  if (!s.placeReferences()) s.failed = true;
  s.write(s.open.data(), s.open.size());
  s.open.clear();
  s.stop();
  if (!s.file.flush()) s.failed = true;
  s.file.close();
  QIODevice::close();
  return !s.failed;
}

void PdfFile::abandonFile() {
  state_->stop();
  if (state_->file.isOpen()) state_->file.close();
  QIODevice::close();
}

PdfFile::PageEnd::PageEnd(PdfFile& file) : file_(file), before_(nullptr) {
  if (file_.state_->hasHelpers()) {
    before_ = takingFrom;
    takingFrom = file_.state_.get();
  }
}

PdfFile::PageEnd::~PageEnd() {
  State& s = *file_.state_;
  if (!s.hasHelpers()) return;
  takingFrom = before_;
  if (s.stream != nullptr) s.failed = true;  // a content the writer never ended
  if (s.ended) s.placeLength();
  // A few pages ahead of what is written, no more: the file keeps pace.
  s.drain(int(s.helpers.size()) * 2);
}

PdfFile::FastDeflate::FastDeflate() : before_(deflateLevel) { deflateLevel = kFastLevel; }
PdfFile::FastDeflate::~FastDeflate() { deflateLevel = before_; }

}  // namespace qaru::qt

// zlib's own routines as the program sees them. Qt's PDF writer calls
// deflateInit (at zlib's default level) and deflate for each page's
// content; on a thread painting a PDF of ours the level is the fast one,
// and while a page ends there the content goes to the file's helpers
// instead. Everything else gets zlib's own behaviour.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
  using qaru::qt::takingFrom;
  if (takingFrom != nullptr && takingFrom->stream == nullptr && !takingFrom->ended) {
    stream->total_in = stream->total_out = 0;
    stream->msg = nullptr;
    takingFrom->take(stream);
    return Z_OK;
  }
  if (qaru::qt::deflateLevel != Z_DEFAULT_COMPRESSION && level == Z_DEFAULT_COMPRESSION)
    level = qaru::qt::deflateLevel;
  return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version,
                       streamSize);
}

extern "C" int deflate(z_streamp stream, int flush) {
  using qaru::qt::takingFrom;
  if (takingFrom != nullptr && stream != nullptr && takingFrom->stream == stream)
    return takingFrom->takeInput(stream, flush);
  return qaru::qt::zlibDeflate()(stream, flush);
}

extern "C" int deflateEnd(z_streamp stream) {
  using qaru::qt::takingFrom;
  if (takingFrom != nullptr && stream != nullptr && takingFrom->stream == stream) {
    takingFrom->endTaking();
    return Z_OK;
  }
  return qaru::qt::zlibDeflateEnd()(stream);
}
