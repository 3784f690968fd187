#pragma once
// A run that writes nothing to the tables it reads (a report: its process
// walks a view and, for every record, looks up the same few codes) opens a
// KeyReadMemory for its length. While one is open on the thread, a key read
// by a unique key runs no statement for a row the run has already read:
//
//   - a row fetched once (the payroll type, the working day, the area of the
//     record) answers the next fetch with the same key values from memory,
//     and so does a key value found missing;
//   - the row a view has just delivered answers a fetch of that very row (the
//     salary-history row that the view joined and a routine then re-reads),
//     once the run has read that table by key.
//
// Against a server every statement is a round trip, so a report over many
// records would otherwise spend its time waiting on lookups whose answer it
// already has. Rows inserted through a FileManager make that table's memory
// forget. Memory stays flat: at most kRowsPerTable remembered rows per table,
// and one view row per table.
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/data/connection.hpp"
#include "framework/data/table_def.hpp"
#include "framework/runtime/value.hpp"

namespace qaru::data {

class KeyReadMemory {
 public:
  static constexpr std::size_t kRowsPerTable = 512;

  KeyReadMemory();
  ~KeyReadMemory();
  KeyReadMemory(const KeyReadMemory&) = delete;
  KeyReadMemory& operator=(const KeyReadMemory&) = delete;

  // The memory open on this thread (the innermost), or nullptr.
  static KeyReadMemory* active();

  // The key's values as a key read binds them, one per key field.
  static void keyValues(const TableDef& table, int key, const void* buffer, Params& out);

  // A remembered answer to the key read of `key` with `values`: the row goes
  // into buffer (cleared when the row was missing) and *found says which.
  // False when nothing is remembered, or the key is not unique.
  bool recall(const TableDef& table, int key, const Params& values, void* buffer, bool* found);
  // The answer a key read just got (the row in buffer, or missing).
  void remember(const TableDef& table, int key, const Params& values, const void* buffer, bool found);
  // The row a view has just read into buffer, of a table this memory has
  // read by key: it replaces the table's earlier view row.
  void rememberViewRow(const TableDef& table, const void* buffer);
  // The table was written to: nothing that any open memory of this thread
  // remembers of it holds any more.
  static void tableWritten(const TableDef& table);

  long recalled() const { return recalled_; }

  // Names what this memory holds: no other memory, on any thread, has had
  // it, and it changes when a table is written under it. What a run keeps
  // beside the memory (reads by code) holds while the serial is the one it
  // was kept under: a memory opened later where an earlier one stood, or a
  // write in between, tells itself apart without anyone being told.
  std::uint64_t serial() const { return serial_; }

 private:
  struct ParamsHash {
    std::size_t operator()(const Params& values) const;
  };
  struct Row {
    bool found = false;
    std::vector<Value> values;  // one per field
  };
  struct TableMemory {
    // By key number, then key values: a lookup hashes the values as they
    // stand, with no copy of them.
    std::vector<std::unordered_map<Params, Row, ParamsHash>> rows;
    std::size_t rowCount = 0;  // over all keys
    bool hasViewRow = false;
    std::vector<Value> viewRow;
  };
  bool viewRowMatches(const TableDef& table, const TableMemory& m, int key, const Params& values) const;

  std::map<const TableDef*, TableMemory> tables_;
  KeyReadMemory* outer_ = nullptr;
  long recalled_ = 0;
  std::uint64_t serial_ = 0;
};

}  // namespace qaru::data
