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

// A row is its value count, then each value's byte length and bytes; counts
// and lengths as base-128 numbers, one byte for any value under 128.
void putCount(std::string& out, std::size_t n) {
  while (n >= 0x80) {
    out.push_back(static_cast<char>((n & 0x7f) | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<char>(n));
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

ExportTable::ExportTable(ExportTable&& o) noexcept
    : index_(std::move(o.index_)),
      buffer_(std::move(o.buffer_)),
      flushed_(std::exchange(o.flushed_, 0)),
      fd_(std::exchange(o.fd_, -1)),
      noFile_(std::exchange(o.noFile_, false)),
      failed_(std::exchange(o.failed_, 0)) {}

ExportTable& ExportTable::operator=(ExportTable&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    index_ = std::move(o.index_);
    buffer_ = std::move(o.buffer_);
    flushed_ = std::exchange(o.flushed_, 0);
    fd_ = std::exchange(o.fd_, -1);
    noFile_ = std::exchange(o.noFile_, false);
    failed_ = std::exchange(o.failed_, 0);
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
  const std::size_t before = buffer_.size();
  try {
    index_.push_back(flushed_ + before);
    putCount(buffer_, n);
    for (std::size_t i = 0; i < n; ++i) {
      const std::string_view v = values[i].substr(0, leftCharsLength(values[i], kExportValueChars));
      putCount(buffer_, v.size());
      buffer_.append(v);
    }
  } catch (const std::bad_alloc&) {
    if (index_.size() > 0 && index_.back() == flushed_ + before) index_.pop_back();
    buffer_.resize(before);
    ++failed_;
    return;
  }
  if (buffer_.size() >= kMemoryLimit && !noFile_) spill();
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
    const ssize_t r = ::pread(fd_, into, n, static_cast<off_t>(offset));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) throw RuntimeError("No se pudo leer la tabla de exportación de su archivo temporal");
    into += r;
    n -= static_cast<std::size_t>(r);
    offset += static_cast<std::uint64_t>(r);
  }
}

std::vector<std::string> ExportTable::row(std::size_t i) const {
  if (i < 1 || i > index_.size())
    throw RuntimeError("Posición " + std::to_string(i) +
                       " fuera de rango en la tabla de exportación (" +
                       std::to_string(index_.size()) + " registros)");
  const std::uint64_t start = index_[i - 1];
  const std::uint64_t end = i < index_.size() ? index_[i] : flushed_ + buffer_.size();
  std::string bytes;
  const char* p;
  const char* stop;
  if (start >= flushed_) {
    p = buffer_.data() + (start - flushed_);
    stop = buffer_.data() + (end - flushed_);
  } else {
    // Its part in the file, then (after a write that stopped halfway) the
    // rest still in memory.
    const std::uint64_t inFile = std::min(end, flushed_);
    bytes.resize(static_cast<std::size_t>(inFile - start));
    readAt(start, bytes.data(), bytes.size());
    if (end > flushed_) bytes.append(buffer_.data(), static_cast<std::size_t>(end - flushed_));
    p = bytes.data();
    stop = p + bytes.size();
  }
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
  buffer_.clear();
  buffer_.shrink_to_fit();
  flushed_ = 0;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  noFile_ = false;
  failed_ = 0;
}

}  // namespace qaru::services
