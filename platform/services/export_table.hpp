#pragma once
// The three queues a report hands to the export dialog (KWD71:WINEXPEXCEL):
//   QHL         the column list: number, name, width, picture
//   QDAT        the rows: up to 140 text values each, every value at most
//               255 characters (numbers as plain decimal text, dates as day
//               numbers: the column's picture makes them what they are)
//   Q:FIELDPAR  the option rows
//
// QDAT is kept compactly: a row takes the bytes of its values and a few
// bytes of lengths, not 140 fixed fields. Past a megabyte the rows go on to
// a private temporary file (unlinked at once, so nothing is left on the
// disk whatever happens), and only every 64th row's position is kept, so
// that a report of many thousand lines keeps its memory flat while its
// preview is open. Rows read in order cost one read each.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/runtime/queue.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::services {

inline constexpr std::size_t kExportColumns = 140;
inline constexpr std::size_t kExportValueChars = 255;

// One row of QHL.
struct ExportColumnRecord {
  std::int16_t id = 0;       // QHL:ID, 1 to n
  String<100> nombre;        // QHL:NOMBRE
  std::int16_t longitud = 0; // QHL:LONGITUD
  String<50> pict;           // QHL:PICT: "@S20", "@n12.2", "@d6."
};
using ExportColumnQueue = Queue<ExportColumnRecord>;

// One row of Q:FIELDPAR.
struct ExportOptionRecord {
  CString<200> value;
};
using ExportOptionQueue = Queue<ExportOptionRecord>;

// QDAT.
class ExportTable {
 public:
  ExportTable();
  ~ExportTable();
  ExportTable(const ExportTable&) = delete;
  ExportTable& operator=(const ExportTable&) = delete;
  ExportTable(ExportTable&&) noexcept;
  ExportTable& operator=(ExportTable&&) noexcept;

  // Appends a row: values past the 140th are dropped, each value is cut to
  // 255 characters. When the temporary file cannot be made or written the
  // rows stay in memory; only a row that finds no memory at all is lost
  // (the report goes on printing), and failedAppends() counts those.
  void add(std::span<const std::string> values);
  void add(std::initializer_list<std::string_view> values);

  std::size_t records() const { return records_; }
  bool empty() const { return records_ == 0; }
  // Row i, from 1: as many values as were given (never more than 140).
  // Throws RuntimeError for a position out of range or an unreadable file.
  std::vector<std::string> row(std::size_t i) const;
  void free();

  std::size_t failedAppends() const { return failed_; }
  // Bytes of rows held in memory, and whether some went to the file.
  std::size_t memoryBytes() const {
    return buffer_.capacity() + row_.capacity() + index_.capacity() * sizeof(std::uint64_t) +
           window_.capacity();
  }
  bool spilled() const { return fd_ >= 0; }

  // Rows kept in memory before they go to the temporary file.
  static constexpr std::size_t kMemoryLimit = 1u << 20;
  // One row's position kept for this many rows.
  static constexpr std::size_t kIndexStep = 64;
  // Bytes of the file read at once when rows are read back.
  static constexpr std::size_t kReadWindow = 64u << 10;

 private:
  void addEncoded(const std::string_view* values, std::size_t n);
  void spill();
  void readAt(std::uint64_t offset, char* into, std::size_t n) const;
  // Bytes from `offset` on, from the file and then from memory.
  void readBytes(std::uint64_t offset, char* into, std::size_t n) const;
  // The length of the row at `offset` and the bytes that tell it.
  std::pair<std::size_t, std::size_t> rowLength(std::uint64_t offset) const;
  std::uint64_t end() const { return flushed_ + buffer_.size(); }

  std::vector<std::uint64_t> index_;  // where rows 1, 1 + kIndexStep, ... start
  std::size_t records_ = 0;
  std::string buffer_;                // the rows not yet in the file
  std::string row_;                   // the row being added
  std::uint64_t flushed_ = 0;         // bytes already in the file
  int fd_ = -1;
  bool noFile_ = false;  // the temporary file could not be used: all in memory
  std::size_t failed_ = 0;
  // The last row read and where the one after it starts.
  mutable std::size_t lastRead_ = 0;
  mutable std::uint64_t nextStart_ = 0;
  // The part of the file read last, from windowStart_.
  mutable std::string window_;
  mutable std::uint64_t windowStart_ = 0;
};

}  // namespace qaru::services
