#pragma once
// The rows of a long query read by a thread of its own, on a connection of
// its own, and handed over in chunks: the database's work (sorting, stepping,
// decoding its wire format) runs beside the loop that uses the rows instead
// of inside it. The chunks waiting are few, so memory stays flat however
// many rows come.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/data/connection.hpp"
#include "framework/runtime/record.hpp"

namespace qaru::data {

class ReadAheadCursor : public Cursor {
 public:
  // How each column is kept: as the reader would ask for it.
  enum class Kind : std::uint8_t { Text, Integer, Real };

  // How a field's column is best kept: dates as their text.
  static Kind kindOf(const FieldDef& field);
  // The kinds of a record's fields, after those in `kinds`.
  static void addKinds(std::vector<Kind>& kinds, const RecordDef& record);

  // Runs sql with params on connection, which the cursor owns and which only
  // its thread uses from now on. kinds has one entry per column. Throws the
  // DataError of a statement the database refuses.
  ReadAheadCursor(std::unique_ptr<Connection> connection, std::string sql, Params params,
                  std::vector<Kind> kinds, int batchRows);
  // Leaving before the end stops the reading thread, and the database's work
  // with it.
  ~ReadAheadCursor() override;
  ReadAheadCursor(const ReadAheadCursor&) = delete;
  ReadAheadCursor& operator=(const ReadAheadCursor&) = delete;

  // The next row; throws the DataError the reading thread met, in its turn.
  bool next() override;
  int columnCount() const override { return static_cast<int>(kinds_.size()); }
  std::string columnName(int i) const override;
  bool isNull(int i) const override { return cell(i).null; }
  std::string text(int i) const override { return std::string(textView(i)); }
  std::string_view textView(int i) const override;
  std::int64_t integer(int i) const override;
  double real(int i) const override;
  // The row's column i read in place, without a call through the cursor's
  // table: a view's own loop reads every column of every row this way.
  // textAt is for a column kept as Kind::Text.
  bool nullAt(int i) const { return cell(i).null; }
  // A column kept as Kind::Integer or Kind::Real, as a number (0 for NULL).
  double numberAt(int i) const {
    const Cell& c = cell(i);
    if (c.null) return 0;
    return kinds_[static_cast<std::size_t>(i)] == Kind::Real ? c.real : static_cast<double>(c.integer);
  }
  bool keptAsText(int i) const { return kinds_[static_cast<std::size_t>(i)] == Kind::Text; }
  std::string_view textAt(int i) const {
    const Cell& c = cell(i);
    return {current_.bytes.get() + c.offset, c.length};
  }

 private:
  // Written whole by add() before it is read: no cell is set up twice.
  struct Cell {
    std::uint32_t offset, length;  // a text's bytes in the chunk
    union {
      std::int64_t integer;
      double real;
    };
    bool null;
  };
  // A chunk's memory is taken once and filled again for every chunk after:
  // every column of every row is copied in here.
  struct Chunk {
    std::unique_ptr<Cell[]> cells;  // kRowsPerChunk rows of columns
    std::unique_ptr<char[]> bytes;  // the texts of the rows, one after another
    std::size_t bytesUsed = 0, bytesRoom = 0;
    std::size_t rows = 0;
  };
  static constexpr std::size_t kRowsPerChunk = 256;
  static constexpr std::size_t kChunksAhead = 8;

  void run(std::string sql, Params params, int batchRows);
  void add(const Cursor& row, Chunk& chunk) const;
  bool hand(Chunk& chunk);  // false when the reader is told to stop; chunk becomes a spare one
  const Cell& cell(int i) const { return rowCells_[static_cast<std::size_t>(i)]; }
  [[gnu::noinline]] static void grow(Chunk& chunk, std::size_t bytes);

  std::unique_ptr<Connection> connection_;
  const std::vector<Kind> kinds_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Chunk> ready_;
  std::vector<Chunk> spare_;  // read chunks, whose memory the reader fills again
  bool opened_ = false, stop_ = false, finished_ = false;
  std::optional<DataError> error_;
  Chunk current_;
  std::size_t row_ = 0;  // rows of current_ moved to; the row read is row_ - 1
  const Cell* rowCells_ = nullptr;  // the cells of the row read
  mutable std::string scratch_;  // a number asked for as text
  std::thread reader_;
};

}  // namespace qaru::data
