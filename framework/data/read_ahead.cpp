#include "framework/data/read_ahead.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace qaru::data {

ReadAheadCursor::Kind ReadAheadCursor::kindOf(const FieldDef& f) {
  return f.isText() || f.type == FieldType::Date ? Kind::Text
         : f.type == FieldType::Real            ? Kind::Real
                                                : Kind::Integer;
}

void ReadAheadCursor::addKinds(std::vector<Kind>& kinds, const RecordDef& record) {
  for (const FieldDef& f : record.fields) kinds.push_back(kindOf(f));
}

ReadAheadCursor::ReadAheadCursor(std::unique_ptr<Connection> connection, std::string sql, Params params,
                                 std::vector<Kind> kinds, int batchRows)
    : connection_(std::move(connection)), kinds_(std::move(kinds)) {
  reader_ = std::thread([this, sql = std::move(sql), params = std::move(params), batchRows]() mutable {
    run(std::move(sql), std::move(params), batchRows);
  });
  // A statement the database refuses is told here, as a view's open() tells
  // it, not later among the rows.
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return opened_ || finished_; });
  if (!opened_ && error_) {
    DataError e = *error_;
    lock.unlock();
    reader_.join();
    throw e;
  }
}

ReadAheadCursor::~ReadAheadCursor() {
  bool running;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    running = !finished_;
  }
  changed_.notify_all();
  // A thread still inside the database (sorting before its first row) is
  // told to give up rather than waited for.
  if (running) connection_->interrupt();
  reader_.join();
}

void ReadAheadCursor::run(std::string sql, Params params, int batchRows) {
  try {
    auto statement = connection_->prepare(sql);
    for (std::size_t i = 0; i < params.size(); ++i) statement->bind(static_cast<int>(i) + 1, params[i]);
    auto rows = statement->streamAlone(batchRows);
    // A statement the database refuses may say so only with its first row.
    bool more = rows->next();
    {
      std::lock_guard lock(mutex_);
      opened_ = true;
    }
    changed_.notify_all();
    Chunk chunk;
    bool going = true;
    while (going && more) {
      add(*rows, chunk);
      if (chunk.rows == kRowsPerChunk) going = hand(chunk);
      if (going) more = rows->next();
    }
    if (going && chunk.rows > 0) hand(chunk);
  } catch (const DataError& e) {
    std::lock_guard lock(mutex_);
    error_.emplace(e);
  } catch (const std::exception& e) {
    std::lock_guard lock(mutex_);
    error_.emplace(e.what(), sql);
  }
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
  }
  changed_.notify_all();
}

void ReadAheadCursor::grow(Chunk& chunk, std::size_t bytes) {
  // Rarely: a chunk keeps its room for the chunks after it.
  const std::size_t room = std::max(2 * chunk.bytesRoom, chunk.bytesUsed + bytes + 4096);
  auto grown = std::make_unique_for_overwrite<char[]>(room);
  if (chunk.bytesUsed > 0) std::memcpy(grown.get(), chunk.bytes.get(), chunk.bytesUsed);
  chunk.bytes = std::move(grown);
  chunk.bytesRoom = room;
}

void ReadAheadCursor::add(const Cursor& row, Chunk& chunk) const {
  // Every column of every row passes here: the chunk's cells get their room
  // once, and a text asks the driver once for its bytes and NULL together.
  const std::size_t columns = kinds_.size();
  if (!chunk.cells) chunk.cells = std::make_unique_for_overwrite<Cell[]>(kRowsPerChunk * columns);
  Cell* cells = chunk.cells.get() + chunk.rows * columns;
  for (std::size_t i = 0; i < columns; ++i) {
    const int col = static_cast<int>(i);
    Cell& c = cells[i];
    c.offset = 0;
    c.length = 0;
    c.integer = 0;
    switch (kinds_[i]) {
      case Kind::Text: {
        std::string_view t;
        c.null = !row.textUnlessNull(col, t);
        c.offset = static_cast<std::uint32_t>(chunk.bytesUsed);
        c.length = static_cast<std::uint32_t>(t.size());
        if (!t.empty()) {
          if (chunk.bytesRoom - chunk.bytesUsed < t.size()) grow(chunk, t.size());
          std::memcpy(chunk.bytes.get() + chunk.bytesUsed, t.data(), t.size());
          chunk.bytesUsed += t.size();
        }
        break;
      }
      case Kind::Integer:
        c.null = row.isNull(col);
        if (!c.null) c.integer = row.integer(col);
        break;
      case Kind::Real:
        c.null = row.isNull(col);
        if (!c.null) c.real = row.real(col);
        break;
    }
  }
  ++chunk.rows;
}

bool ReadAheadCursor::hand(Chunk& chunk) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return ready_.size() < kChunksAhead || stop_; });
  if (stop_) return false;
  ready_.push_back(std::move(chunk));
  chunk = Chunk{};
  if (!spare_.empty()) {
    chunk = std::move(spare_.back());
    spare_.pop_back();
  }
  chunk.bytesUsed = 0;
  chunk.rows = 0;
  lock.unlock();
  changed_.notify_all();
  return true;
}

bool ReadAheadCursor::next() {
  if (row_ < current_.rows) {
    rowCells_ = current_.cells.get() + row_ * kinds_.size();
    ++row_;
    return true;
  }
  // This chunk's rows are over: the next one, as soon as it is there.
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !ready_.empty() || finished_; });
  if (ready_.empty()) {
    current_ = Chunk{};
    row_ = 0;
    rowCells_ = nullptr;
    if (error_) throw DataError(*error_);
    return false;
  }
  // Chunks are big: the one read goes back to be filled again rather than
  // to the allocator, whose memory, given back and taken again, the system
  // would have to clear again page by page. No more chunks than the reader
  // may have ahead (and the two in hand) are ever made.
  if (current_.cells) spare_.push_back(std::move(current_));
  current_ = std::move(ready_.front());
  ready_.pop_front();
  lock.unlock();
  changed_.notify_all();
  row_ = 1;
  rowCells_ = current_.cells.get();
  return true;
}

std::string ReadAheadCursor::columnName(int i) const {
  return "COLUMNA" + std::to_string(i + 1);
}

std::string_view ReadAheadCursor::textView(int i) const {
  const Cell& c = cell(i);
  switch (kinds_[static_cast<std::size_t>(i)]) {
    case Kind::Text:
      return {current_.bytes.get() + c.offset, c.length};
    case Kind::Integer:
      scratch_ = c.null ? std::string() : std::to_string(c.integer);
      return scratch_;
    case Kind::Real:
      scratch_.clear();
      if (!c.null) {
        char buffer[32];
        auto r = std::to_chars(buffer, buffer + sizeof buffer, c.real);
        scratch_.assign(buffer, r.ptr);
      }
      return scratch_;
  }
  return {};
}

std::int64_t ReadAheadCursor::integer(int i) const {
  const Cell& c = cell(i);
  switch (kinds_[static_cast<std::size_t>(i)]) {
    case Kind::Integer: return c.integer;
    case Kind::Real: return static_cast<std::int64_t>(c.real);
    case Kind::Text: return std::strtoll(std::string(textView(i)).c_str(), nullptr, 10);
  }
  return 0;
}

double ReadAheadCursor::real(int i) const {
  const Cell& c = cell(i);
  switch (kinds_[static_cast<std::size_t>(i)]) {
    case Kind::Real: return c.real;
    case Kind::Integer: return static_cast<double>(c.integer);
    case Kind::Text: return std::strtod(std::string(textView(i)).c_str(), nullptr);
  }
  return 0;
}

}  // namespace qaru::data
