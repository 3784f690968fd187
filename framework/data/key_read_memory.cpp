/*
 * Keeps answers to unique-key reads so that a repeated read can be served without the database.
 * The open memories of a thread form a stack linked through outer_: reads use the innermost, while
 * a write clears the table from all of them. For a table, recall() tries the latest view row and
 * then the rows stored by remember(), and a miss is remembered as an answer too. A table must have
 * been through remember() before its view rows are kept.
 */
#include "framework/data/key_read_memory.hpp"

#include <atomic>

#include "framework/data/record_io.hpp"

namespace qaru::data {

namespace {
thread_local KeyReadMemory* innermost = nullptr;

// The first serial is 1. The counter is shared by all threads, and relaxed order is enough because
// only the uniqueness of the number matters, not what other memory a thread sees.
std::uint64_t freshSerial() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void copyOut(const TableDef& table, const void* buffer, std::vector<Value>& values) {
  const auto& fields = table.record->fields;
  values.resize(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) values[i] = fields[i].get(buffer);
}

void copyIn(const TableDef& table, const std::vector<Value>& values, void* buffer) {
  const auto& fields = table.record->fields;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].set(buffer, values[i]);
}

// Also the range check for key, which callers rely on before indexing table.keys with it.
bool uniqueKey(const TableDef& table, int key) {
  return key >= 0 && key < static_cast<int>(table.keys.size()) &&
         table.keys[static_cast<std::size_t>(key)].unique;
}
}  // namespace

std::size_t KeyReadMemory::ParamsHash::operator()(const Params& values) const {
  std::size_t h = values.size();
  // Multiplying before each XOR makes position count, so the values 1, 2 and 2, 1 do not hash
  // alike by construction.
  for (const Param& v : values) h = h * 1000003u ^ std::hash<Param>{}(v);
  return h;
}

KeyReadMemory::KeyReadMemory() : outer_(innermost), serial_(freshSerial()) { innermost = this; }

// Memories must close in the reverse order of opening, on the thread that opened them; otherwise
// innermost would point at the wrong one.
KeyReadMemory::~KeyReadMemory() { innermost = outer_; }

KeyReadMemory* KeyReadMemory::active() { return innermost; }

void KeyReadMemory::keyValues(const TableDef& table, int key, const void* buffer, Params& out) {
  const KeyDef& k = table.keys[static_cast<std::size_t>(key)];
  out.resize(k.fields.size());
  for (std::size_t i = 0; i < k.fields.size(); ++i) {
    keyParamInto(table.record->fields[static_cast<std::size_t>(k.fields[i])], buffer, out[i]);
  }
}

bool KeyReadMemory::viewRowMatches(const TableDef& table, const TableMemory& m, int key,
                                   const Params& values) const {
  if (!m.hasViewRow) return false;
  const KeyDef& k = table.keys[static_cast<std::size_t>(key)];
  if (values.size() != k.fields.size()) return false;
  for (std::size_t i = 0; i < k.fields.size(); ++i) {
    const auto field = static_cast<std::size_t>(k.fields[i]);
    if (!keyParamEquals(table.record->fields[field], m.viewRow[field], values[i])) return false;
  }
  return true;
}

bool KeyReadMemory::recall(const TableDef& table, int key, const Params& values, void* buffer,
                           bool* found) {
  if (!uniqueKey(table, key)) return false;
  // Tables are told apart by the address of their TableDef, so callers must pass the same object
  // each time.
  auto t = tables_.find(&table);
  if (t == tables_.end()) return false;
  const TableMemory& m = t->second;
  // The view row is whole, so it can answer any unique key of the table, and it goes before the
  // stored answers, including a stored miss.
  if (viewRowMatches(table, m, key, values)) {
    copyIn(table, m.viewRow, buffer);
    *found = true;
    ++recalled_;
    return true;
  }
  // rows reaches only as far as the highest key number remembered so far.
  if (static_cast<std::size_t>(key) >= m.rows.size()) return false;
  const auto& rows = m.rows[static_cast<std::size_t>(key)];
  auto r = rows.find(values);
  if (r == rows.end()) return false;
  if (r->second.found) {
    copyIn(table, r->second.values, buffer);
  } else {
    RecordRef(table.record, buffer).clear();
  }
  *found = r->second.found;
  ++recalled_;
  return true;
}

void KeyReadMemory::remember(const TableDef& table, int key, const Params& values,
                             const void* buffer, bool found) {
  if (!uniqueKey(table, key)) return;
  TableMemory& m = tables_[&table];
  // A table read by ever new keys (one row per record) would grow with the
  // run; starting over keeps the memory flat and the codes come back at once.
  if (m.rowCount >= kRowsPerTable) {
    // With 512 answers held over all keys, the next one empties them and is then the only one. The
    // view row stays.
    m.rows.clear();
    m.rowCount = 0;
  }
  if (m.rows.size() <= static_cast<std::size_t>(key)) m.rows.resize(static_cast<std::size_t>(key) + 1);
  auto [place, added] = m.rows[static_cast<std::size_t>(key)].try_emplace(values);
  // Replacing the answer for known key values adds no row and is not counted.
  if (added) ++m.rowCount;
  Row& row = place->second;
  row.found = found;
  if (found) {
    copyOut(table, buffer, row.values);
  } else {
    row.values.clear();
  }
}

void KeyReadMemory::rememberViewRow(const TableDef& table, const void* buffer) {
  // Only tables the run reads by key: a view's other tables (the employee
  // row itself) are not copied for every record to no purpose.
  auto t = tables_.find(&table);
  if (t == tables_.end()) return;
  TableMemory& m = t->second;
  copyOut(table, buffer, m.viewRow);
  m.hasViewRow = true;
}

void KeyReadMemory::tableWritten(const TableDef& table) {
  for (KeyReadMemory* m = innermost; m; m = m->outer_) {
    // Drops the view row as well; none is kept for this table again until a key read is
    // remembered.
    m->tables_.erase(&table);
    m->serial_ = freshSerial();
  }
}

}  // namespace qaru::data
