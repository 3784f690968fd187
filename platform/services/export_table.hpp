#pragma once
// The three queues a report hands to the export dialog (KWD71:WINEXPEXCEL):
//   QHL         the column list: number, name, width, picture
//   QDAT        the rows: up to 140 text values each, every value at most
//               255 characters (numbers as plain decimal text, dates as day
//               numbers: the column's picture makes them what they are)
//   Q:FIELDPAR  the option rows
//
// QDAT is kept compactly: a row takes the bytes of its values and a few
// bytes of lengths, not 140 fixed fields. Past a few megabytes the rows go
// on to a private temporary file (unlinked at once, so nothing is left on
// the disk whatever happens), and a report of many thousand lines keeps its
// memory flat while its preview is open.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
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

  std::size_t records() const { return index_.size(); }
  bool empty() const { return index_.empty(); }
  // Row i, from 1: as many values as were given (never more than 140).
  // Throws RuntimeError for a position out of range or an unreadable file.
  std::vector<std::string> row(std::size_t i) const;
  void free();

  std::size_t failedAppends() const { return failed_; }
  // Bytes of rows held in memory, and whether some went to the file.
  std::size_t memoryBytes() const {
    return buffer_.capacity() + index_.capacity() * sizeof(std::uint64_t);
  }
  bool spilled() const { return fd_ >= 0; }

  // Rows kept in memory before they go to the temporary file.
  static constexpr std::size_t kMemoryLimit = 4u << 20;

 private:
  void addEncoded(const std::string_view* values, std::size_t n);
  void spill();
  void readAt(std::uint64_t offset, char* into, std::size_t n) const;

  std::vector<std::uint64_t> index_;  // where each row starts
  std::string buffer_;                // the rows not yet in the file
  std::uint64_t flushed_ = 0;         // bytes already in the file
  int fd_ = -1;
  bool noFile_ = false;  // the temporary file could not be used: all in memory
  std::size_t failed_ = 0;
};

}  // namespace qaru::services
