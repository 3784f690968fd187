#include "platform/services/export_table.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <utility>

#include "framework/runtime/error.hpp"

namespace qaru::services {
namespace {

// A row is its byte length, then its value count, then each value's byte
// length and bytes; counts and lengths as base-128 numbers, one byte for
// any value under 128.
constexpr std::size_t kCountBytes = 10;

std::size_t putCount(char* out, std::size_t n) {
  std::size_t k = 0;
  while (n >= 0x80) {
    out[k++] = static_cast<char>((n & 0x7f) | 0x80);
    n >>= 7;
  }
  out[k++] = static_cast<char>(n);
  return k;
}

void putCount(std::string& out, std::size_t n) {
  char bytes[kCountBytes];
  out.append(bytes, putCount(bytes, n));
}

std::size_t getCount(const char*& p, const char* end) {
  std::size_t n = 0;
  for (int shift = 0; p < end && shift < 35; shift += 7) {
    const auto b = static_cast<unsigned char>(*p++);
    n |= static_cast<std::size_t>(b & 0x7f) << shift;
    if (!(b & 0x80)) return n;
  }
  throw RuntimeError("La tabla de exportación está dañada");
}

}  // namespace

ExportTable::ExportTable() = default;

ExportTable::~ExportTable() {
  if (fd_ >= 0) ::close(fd_);
}

ExportTable::ExportTable(ExportTable&& o) noexcept { *this = std::move(o); }

ExportTable& ExportTable::operator=(ExportTable&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    index_ = std::move(o.index_);
    records_ = std::exchange(o.records_, 0);
    buffer_ = std::move(o.buffer_);
    row_ = std::move(o.row_);
    flushed_ = std::exchange(o.flushed_, 0);
    fd_ = std::exchange(o.fd_, -1);
    noFile_ = std::exchange(o.noFile_, false);
    failed_ = std::exchange(o.failed_, 0);
    lastRead_ = std::exchange(o.lastRead_, 0);
    nextStart_ = std::exchange(o.nextStart_, 0);
    window_ = std::move(o.window_);
    o.window_.clear();
    windowStart_ = std::exchange(o.windowStart_, 0);
  }
  return *this;
}

void ExportTable::add(std::span<const std::string> values) {
  std::string_view views[kExportColumns];
  const std::size_t n = std::min(values.size(), kExportColumns);
  for (std::size_t i = 0; i < n; ++i) views[i] = values[i];
  addEncoded(views, n);
}

void ExportTable::add(std::initializer_list<std::string_view> values) {
  std::string_view views[kExportColumns];
  std::size_t n = 0;
  for (std::string_view v : values) {
    if (n == kExportColumns) break;
    views[n++] = v;
  }
  addEncoded(views, n);
}

void ExportTable::addEncoded(const std::string_view* values, std::size_t n) {
  bool indexed = false;
  std::size_t before = buffer_.size();
  try {
    row_.clear();
    putCount(row_, n);
    for (std::size_t i = 0; i < n; ++i) {
      const std::string_view v = values[i].substr(0, leftCharsLength(values[i], kExportValueChars));
      putCount(row_, v.size());
      row_.append(v);
    }
    char head[kCountBytes];
    const std::size_t headBytes = putCount(head, row_.size());
    const std::size_t need = headBytes + row_.size();
    // The rows in memory go to the file before they would pass the limit,
    // and memory grows no further than the limit while there is a file.
    if (!noFile_ && !buffer_.empty() && buffer_.size() + need > kMemoryLimit) spill();
    before = buffer_.size();
    if (records_ % kIndexStep == 0) {
      index_.push_back(end());
      indexed = true;
    }
    if (buffer_.capacity() < before + need) {
      if (noFile_ || 2 * buffer_.capacity() < kMemoryLimit || before + need > kMemoryLimit) {
        buffer_.reserve(before + need);  // doubles
      } else {
        // Exactly the limit: a reserve on the string itself would double it.
        std::string grown;
        grown.reserve(kMemoryLimit);
        grown.append(buffer_);
        buffer_.swap(grown);
      }
    }
    buffer_.append(head, headBytes);
    buffer_.append(row_);
  } catch (const std::bad_alloc&) {
    if (indexed) index_.pop_back();
    buffer_.resize(std::min(before, buffer_.size()));
    ++failed_;
    return;
  }
  ++records_;
}

// Moves the rows held in memory to the end of the temporary file.
void ExportTable::spill() {
  if (fd_ < 0) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    std::string name = (dir / "qaru-export-XXXXXX").string();
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) {
      noFile_ = true;
      return;
    }
    // Unlinked at once: only this table can reach its rows, and the file
    // goes with it, also when the program ends badly.
    ::unlink(name.c_str());
  }
  const char* p = buffer_.data();
  std::size_t left = buffer_.size();
  std::uint64_t at = flushed_;
  while (left > 0) {
    const ssize_t w = ::pwrite(fd_, p, left, static_cast<off_t>(at));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      // The disk is full or the file is gone: what did not fit stays in
      // memory, from where it stood; the file's part is good as it is.
      noFile_ = true;
      const std::size_t written = buffer_.size() - left;
      if (written > 0) {
        buffer_.erase(0, written);
        flushed_ += written;
      }
      return;
    }
    p += w;
    left -= static_cast<std::size_t>(w);
    at += static_cast<std::uint64_t>(w);
  }
  flushed_ += buffer_.size();
  buffer_.clear();
}

void ExportTable::readAt(std::uint64_t offset, char* into, std::size_t n) const {
  while (n > 0) {
    // Rows are read back in order, a few dozen bytes at a time: the file is
    // read a window at a time, not with a call for every row's length and
    // another for its bytes.
    if (offset < windowStart_ || offset >= windowStart_ + window_.size()) {
      const std::uint64_t left = flushed_ > offset ? flushed_ - offset : 0;
      window_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kReadWindow, left)));
      windowStart_ = offset;
      std::size_t got = 0;
      while (got < window_.size()) {
        const ssize_t r = ::pread(fd_, window_.data() + got, window_.size() - got,
                                  static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
      }
      if (got == 0 || got < window_.size()) {
        window_.clear();
        throw RuntimeError("No se pudo leer la tabla de exportación de su archivo temporal");
      }
    }
    const auto from = static_cast<std::size_t>(offset - windowStart_);
    const std::size_t take = std::min(n, window_.size() - from);
    std::copy_n(window_.data() + from, take, into);
    into += take;
    n -= take;
    offset += take;
  }
}

void ExportTable::readBytes(std::uint64_t offset, char* into, std::size_t n) const {
  if (offset + n > end()) throw RuntimeError("La tabla de exportación está dañada");
  if (offset < flushed_) {
    const auto inFile = static_cast<std::size_t>(std::min<std::uint64_t>(n, flushed_ - offset));
    readAt(offset, into, inFile);
    into += inFile;
    offset += inFile;
    n -= inFile;
  }
  if (n > 0) std::copy_n(buffer_.data() + (offset - flushed_), n, into);
}

std::pair<std::size_t, std::size_t> ExportTable::rowLength(std::uint64_t offset) const {
  char head[kCountBytes];
  const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(kCountBytes, end() - offset));
  readBytes(offset, head, n);
  const char* p = head;
  const std::size_t length = getCount(p, head + n);
  return {length, static_cast<std::size_t>(p - head)};
}

std::vector<std::string> ExportTable::row(std::size_t i) const {
  if (i < 1 || i > records_)
    throw RuntimeError("Posición " + std::to_string(i) +
                       " fuera de rango en la tabla de exportación (" +
                       std::to_string(records_) + " registros)");
  // From the row kept before it, or from the last one read when that is
  // nearer: read in order, each row is where the last one ended.
  const std::size_t block = (i - 1) / kIndexStep;
  std::size_t at = block * kIndexStep + 1;
  std::uint64_t offset = index_[block];
  if (lastRead_ >= at && lastRead_ < i) {
    at = lastRead_ + 1;
    offset = nextStart_;
  }
  for (; at < i; ++at) {
    const auto [length, headBytes] = rowLength(offset);
    offset += headBytes + length;
  }
  const auto [length, headBytes] = rowLength(offset);
  std::string bytes(length, '\0');
  readBytes(offset + headBytes, bytes.data(), length);
  lastRead_ = i;
  nextStart_ = offset + headBytes + length;
  const char* p = bytes.data();
  const char* stop = p + bytes.size();
  const std::size_t n = getCount(p, stop);
  std::vector<std::string> values;
  values.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t len = getCount(p, stop);
    if (static_cast<std::size_t>(stop - p) < len)
      throw RuntimeError("La tabla de exportación está dañada");
    values.emplace_back(p, len);
    p += len;
  }
  return values;
}

void ExportTable::free() {
  index_.clear();
  index_.shrink_to_fit();
  records_ = 0;
  buffer_.clear();
  buffer_.shrink_to_fit();
  row_.clear();
  row_.shrink_to_fit();
  lastRead_ = 0;
  nextStart_ = 0;
  window_.clear();
  window_.shrink_to_fit();
  windowStart_ = 0;
  flushed_ = 0;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  noFile_ = false;
  failed_ = 0;
}

}  // namespace qaru::services
