/*
 * Moves rows between one table and one record buffer, with SQL built from the table's key and
 * column definitions. A key read takes its values from the buffer, asks the thread's open
 * KeyReadMemory first, and otherwise runs a statement kept per key and blank-date pattern; the row
 * found, or a cleared buffer, is the answer. Reading in order takes two steps: set() or
 * setRecordOrder() opens a cursor, then next() brings its rows into the same buffer. Since the
 * buffer is both question and answer, key values have to be taken from it before a row is read.
 */
#include "framework/data/file_manager.hpp"

#include <cfloat>
#include <cstdint>

#include "framework/data/key_read_memory.hpp"
#include "framework/data/record_io.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::data {

namespace {

// One per thread: a hook set on one thread is not seen by managers running on another.
thread_local FileNoticeHook defaultHook;

// A blank date is NULL in the database: comparing it needs IS NULL, so key
// reads with blank date components have statements of their own.
unsigned blankDateMask(const TableDef& t, const KeyDef& key, const void* buffer) {
  // Bit i stands for the i-th field of the key, not of the record. For a key of employee and date,
  // a blank date gives mask 2, whatever the date's place in the record.
  unsigned mask = 0;
  for (std::size_t i = 0; i < key.fields.size() && i < 32; ++i) {
    const FieldDef& f = t.record->fields[static_cast<std::size_t>(key.fields[i])];
    if (f.type == FieldType::Date && f.get(buffer).toNumber() == 0) mask |= 1u << i;
  }
  return mask;
}

std::string orderBy(const TableDef& t, const KeyDef& key, Dialect dialect) {
  std::string s;
  for (std::size_t i = 0; i < key.fields.size(); ++i) {
    int f = key.fields[i];
    s += i ? ", " : " ORDER BY ";
    s += t.columns[static_cast<std::size_t>(f)];
    s += nullsFirst(dialect, t.record->fields[static_cast<std::size_t>(f)]);
  }
  return s;
}

// The rows at or after the buffer's key values, in key order. A blank date is
// the lowest value: before every real date, and every date is at or after it.
std::string positionCondition(const TableDef& t, const KeyDef& key, const void* buffer, Params& params) {
  bool hasDate = false;
  for (int f : key.fields) hasDate |= t.record->fields[static_cast<std::size_t>(f)].type == FieldType::Date;
  // A row-value comparison cannot place a NULL, so it serves only keys without date fields. Two
  // columns A and B give "(A, B) >= (?, ?)", one gives "A >= ?".
  if (!hasDate) {
    std::string cols, marks;
    for (std::size_t i = 0; i < key.fields.size(); ++i) {
      const auto f = static_cast<std::size_t>(key.fields[i]);
      cols += (i ? ", " : "") + t.columns[f];
      marks += i ? ", ?" : "?";
      params.push_back(keyParam(t.record->fields[f], t.record->fields[f].get(buffer)));
    }
    return key.fields.size() == 1 ? cols + " >= ?" : "(" + cols + ") >= (" + marks + ")";
  }
  // With a date in the key the comparison is spelled out field by field, major first. For key
  // fields A, D, N holding 7, a blank date and 3 it reads "(A > ? OR (A = ? AND (D IS NOT NULL OR
  // (D IS NULL AND N >= ?))))", with 7, 7, 3 bound.
  std::string sql;
  std::string closing;
  for (std::size_t i = 0; i < key.fields.size(); ++i) {
    const auto f = static_cast<std::size_t>(key.fields[i]);
    const FieldDef& field = t.record->fields[f];
    const std::string& c = t.columns[f];
    Param p = keyParam(field, field.get(buffer));
    const bool blank = std::holds_alternative<std::monostate>(p);
    const bool last = i + 1 == key.fields.size();
    if (last) {
      // Rows that reach the last field already equal the earlier ones. NULL is the lowest value,
      // so a blank here admits them all, while ">= ?" leaves out the rows whose date is NULL.
      sql += blank ? "1 = 1" : c + " >= ?";
      if (!blank) params.push_back(p);
      break;
    }
    if (blank) {
      sql += "(" + c + " IS NOT NULL OR (" + c + " IS NULL AND ";
    } else {
      sql += "(" + c + " > ? OR (" + c + " = ? AND ";
      params.push_back(p);
      params.push_back(p);
    }
    closing += "))";
  }
  return sql + closing;
}

}  // namespace

FileManager::FileManager(Connection& connection, const TableDef& table, void* buffer)
    : connection_(&connection), table_(&table), buffer_(buffer) {
  checkTableDef(table);
  // The column list must follow the record's field order: readRow() takes column i into field i,
  // and insert() binds field i to the i-th mark.
  columns_ = columnList(table, false);
}

void FileManager::setDefaultNoticeHook(FileNoticeHook hook) { defaultHook = std::move(hook); }

void FileManager::open() {
  if (opens_ == 0) {
    // A missing table is told now, with the driver's text, not at the first read.
    auto c = connection_->query("SELECT " + columns_ + " FROM " + table_->name + " WHERE 1 = 0");
    c->next();
  }
  // Counted only after the check, so a query that throws leaves the manager closed.
  ++opens_;
}

void FileManager::close() {
  if (opens_ == 0) return;
  if (--opens_ == 0) {
    // The cursor reads through the statement in scan_, so it goes first. The same order is kept
    // wherever a scan ends or is replaced.
    cursor_.reset();
    scan_.reset();
    fetches_.clear();
    insert_.reset();
  }
}

void FileManager::clear() { record().clear(); }

// Zero would not do for signed numbers, since rows with negative keys would sort before the
// position. Bytes and dates do start at 0.
void FileManager::clearLowest() {
  for (const FieldDef& f : table_->record->fields) {
    switch (f.type) {
      case FieldType::CString:
      case FieldType::String:
        f.set(buffer_, Value(std::string()));
        break;
      case FieldType::Byte:
      case FieldType::Date:  // the blank date sorts first
        f.set(buffer_, Value(0));
        break;
      case FieldType::Short:
        f.set(buffer_, Value(static_cast<double>(INT16_MIN)));
        break;
      case FieldType::Real:
        f.set(buffer_, Value(-DBL_MAX));
        break;
      default:
        f.set(buffer_, Value(static_cast<double>(INT32_MIN)));
    }
  }
}

int FileManager::keyIndexOrThrow(std::string_view keyName) const {
  int k = table_->keyIndex(keyName);
  if (k < 0) throw DataError("La tabla " + table_->name + " no tiene la llave " + std::string(keyName), "");
  return k;
}

Statement& FileManager::fetchStatement(int key, unsigned nullMask) {
  // The mask is part of the cache key because it changes the SQL: for fields A and D, mask 0 gives
  // "A = ? AND D = ?" and mask 2 gives "A = ? AND D IS NULL". If prepare() throws, the slot stays
  // empty and the next call tries again.
  auto& slot = fetches_[{key, nullMask}];
  if (!slot) {
    const KeyDef& k = table_->keys[static_cast<std::size_t>(key)];
    std::string sql = "SELECT " + columns_ + " FROM " + table_->name + " WHERE ";
    for (std::size_t i = 0; i < k.fields.size(); ++i) {
      if (i) sql += " AND ";
      sql += table_->columns[static_cast<std::size_t>(k.fields[i])];
      sql += (nullMask >> i) & 1u ? " IS NULL" : " = ?";
    }
    // Candidate rows agree on the key fields, so this order does not decide between duplicates of
    // a non-unique key; LIMIT 1 takes whichever the database gives first.
    slot = connection_->prepare(sql + orderBy(*table_, k, connection_->dialect()) + " LIMIT 1");
  }
  return *slot;
}

bool FileManager::fetch(int key) {
  if (key < 0 || key >= static_cast<int>(table_->keys.size())) {
    throw DataError("La tabla " + table_->name + " no tiene la llave número " + std::to_string(key), "");
  }
  KeyReadMemory* memory = KeyReadMemory::active();
  if (memory) {
    // Taken now because readRow() or clear() overwrites the buffer, and remember() below needs the
    // values that were asked for.
    KeyReadMemory::keyValues(*table_, key, buffer_, memoryKey_);
    bool found = false;
    if (memory->recall(*table_, key, memoryKey_, buffer_, &found)) return found;
  }
  const KeyDef& k = table_->keys[static_cast<std::size_t>(key)];
  unsigned mask = blankDateMask(*table_, k, buffer_);
  Statement& s = fetchStatement(key, mask);
  int index = 0;
  for (std::size_t i = 0; i < k.fields.size(); ++i) {
    // A blank date became IS NULL and has no mark, so index counts marks rather than key
    // positions: with mask 1 on a two-field key, the second field is bound as parameter 1.
    if ((mask >> i) & 1u) continue;
    const FieldDef& f = table_->record->fields[static_cast<std::size_t>(k.fields[i])];
    s.bind(++index, keyParam(f, f.get(buffer_)));
  }
  auto c = s.query();
  const bool found = c->next();
  if (found) {
    readRow(*c);
  } else {
    clear();
  }
  if (memory) memory->remember(*table_, key, memoryKey_, buffer_, found);
  return found;
}

bool FileManager::fetch(std::string_view keyName) {
  // The name is stored only after it resolves, so an unknown key throws and leaves the earlier
  // pair of name and index valid.
  if (lastKey_ < 0 || keyName != lastKeyName_) {
    lastKey_ = keyIndexOrThrow(keyName);
    lastKeyName_ = keyName;
  }
  return fetch(lastKey_);
}

bool FileManager::lookup(std::string_view keyName, const std::vector<Value>& values) {
  // Resolved before the buffer is cleared: an unknown key name throws with the record intact.
  // Values beyond the key's fields are ignored.
  int key = keyIndexOrThrow(keyName);
  const KeyDef& k = table_->keys[static_cast<std::size_t>(key)];
  clear();
  for (std::size_t i = 0; i < values.size() && i < k.fields.size(); ++i) {
    table_->record->fields[static_cast<std::size_t>(k.fields[i])].set(buffer_, values[i]);
  }
  return fetch(key);
}

bool FileManager::fetchOrReport(int key) {
  if (fetch(key)) return true;
  report(key);
  return false;
}

bool FileManager::fetchOrReport(std::string_view keyName) { return fetchOrReport(keyIndexOrThrow(keyName)); }

// The manager's own hook wins over the thread's default, and with neither the miss is silent.
// fetch() has already cleared the buffer by now, so the notice names the table and key but not the
// values sought.
void FileManager::report(int key) {
  const FileNoticeHook& hook = hook_ ? hook_ : defaultHook;
  if (!hook) return;
  FileNotice n;
  n.table = table_->name;
  n.key = table_->record->prefix + ":" + table_->keys[static_cast<std::size_t>(key)].name;
  n.message = "No se encontró el registro en la tabla " + table_->name + " (llave " + n.key + ")";
  hook(n);
}

void FileManager::set(int key) {
  if (key < 0 || key >= static_cast<int>(table_->keys.size())) {
    throw DataError("La tabla " + table_->name + " no tiene la llave número " + std::to_string(key), "");
  }
  const KeyDef& k = table_->keys[static_cast<std::size_t>(key)];
  Params params;
  // The start values are captured here as parameters, so next() may overwrite the buffer without
  // moving the scan.
  std::string where = positionCondition(*table_, k, buffer_, params);
  cursor_.reset();
  scan_ = connection_->prepare("SELECT " + columns_ + " FROM " + table_->name + " WHERE " + where +
                               orderBy(*table_, k, connection_->dialect()));
  for (std::size_t i = 0; i < params.size(); ++i) scan_->bind(static_cast<int>(i) + 1, params[i]);
  cursor_ = scan_->holdStream();
  atEnd_ = false;
}

void FileManager::set(std::string_view keyName) { set(keyIndexOrThrow(keyName)); }

void FileManager::setRecordOrder() {
  // Rows in the order they were written: SQLite's rowid, PostgreSQL's
  // physical position (the tables are only ever appended to by the suite).
  const char* order = connection_->dialect() == Dialect::Sqlite ? " ORDER BY rowid" : " ORDER BY ctid";
  cursor_.reset();
  scan_ = connection_->prepare("SELECT " + columns_ + " FROM " + table_->name + order);
  cursor_ = scan_->holdStream();
  atEnd_ = false;
}

bool FileManager::next() {
  // Tested before the cursor, which is gone once the end is reached: further calls keep returning
  // false, while a call with no position set throws.
  if (atEnd_) return false;
  if (!cursor_) throw DataError("La tabla " + table_->name + " no está posicionada para leer", "");
  if (!cursor_->next()) {
    cursor_.reset();
    scan_.reset();
    atEnd_ = true;
    return false;
  }
  readRow(*cursor_);
  return true;
}

void FileManager::readRow(const Cursor& cursor) {
  const auto& fields = table_->record->fields;
  // Only the first unreadable date of a row is noted; the remaining fields are still read.
  int unreadable = -1;
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (!fieldFromColumn(fields[i], buffer_, cursor, static_cast<int>(i)) && unreadable < 0) {
      unreadable = static_cast<int>(i);
      text = cursor.text(unreadable);
    }
  // Told once the whole row, its key with it, is in the buffer.
  if (unreadable >= 0) noteUnreadableDate(*table_, unreadable, buffer_, text);
}

void FileManager::insert() {
  // Prepared on the first insert and reused until the last close(); later calls only bind new
  // values.
  if (!insert_) {
    std::string marks;
    for (std::size_t i = 0; i < table_->columns.size(); ++i) marks += i ? ", ?" : "?";
    insert_ = connection_->prepare("INSERT INTO " + table_->name + " (" + columns_ + ") VALUES (" + marks + ")");
  }
  const auto& fields = table_->record->fields;
  for (std::size_t i = 0; i < fields.size(); ++i) insert_->bind(static_cast<int>(i) + 1, paramFromField(fields[i], buffer_));
  insert_->execute();
  // Reached only when execute() did not throw, so a failed insert leaves the remembered rows in
  // place.
  KeyReadMemory::tableWritten(*table_);
}

}  // namespace qaru::data
