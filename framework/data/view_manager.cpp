#include "framework/data/view_manager.hpp"

#include <chrono>
#include <future>
#include <utility>

#include "framework/data/key_read_memory.hpp"
#include "framework/data/read_ahead.hpp"
#include "framework/data/record_io.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::data {

namespace {

std::string trim(std::string_view s) {
  std::size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string_view::npos) return {};
  std::size_t b = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(a, b - a + 1));
}

}  // namespace

ViewJoin throughKey(const TableDef& table, void* buffer, std::string_view keyName,
                    const std::vector<std::string>& parentFields, JoinKind kind) {
  int k = table.keyIndex(keyName);
  if (k < 0) throw DataError("La tabla " + table.name + " no tiene la llave " + std::string(keyName), "");
  const KeyDef& key = table.keys[static_cast<std::size_t>(k)];
  if (parentFields.empty() || parentFields.size() > key.fields.size()) {
    throw DataError("La unión por la llave " + std::string(keyName) + " no corresponde a sus campos", "");
  }
  ViewJoin j;
  j.table = &table;
  j.buffer = buffer;
  j.kind = kind;
  j.orderKey = std::string(keyName);
  for (std::size_t i = 0; i < parentFields.size(); ++i) {
    j.on.emplace_back(parentFields[i], table.record->qualifiedName(key.fields[i]));
  }
  return j;
}

ViewManager::ViewManager(Connection& connection, const TableDef& primary, void* buffer)
    : connection_(&connection) {
  checkTableDef(primary);
  tables_.push_back({&primary, buffer, JoinKind::Inner, {}, -1});
}

// The count on its own connection and thread. Dropped before it ends (a
// run cancelled at once), it stops the database's work rather than wait.
class ViewManager::SideCount {
 public:
  SideCount(std::unique_ptr<Connection> connection, std::string sql, Params params)
      : connection_(std::move(connection)) {
    result_ = std::async(std::launch::async, [c = connection_.get(), sql = std::move(sql),
                                              params = std::move(params)]() -> long long {
      auto cursor = c->query(sql, params);
      return cursor->next() ? cursor->integer(0) : 0;
    });
  }
  ~SideCount() {
    if (result_.valid() && result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      connection_->interrupt();
    if (result_.valid()) result_.wait();
  }
  SideCount(const SideCount&) = delete;
  SideCount& operator=(const SideCount&) = delete;
  // The count once it is there; nullopt while it runs or when it failed.
  std::optional<long long> take(bool& over) {
    over = false;
    if (!result_.valid()) {
      over = true;
      return std::nullopt;
    }
    if (result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    over = true;
    try {
      return result_.get();
    } catch (const std::exception&) {
      return std::nullopt;  // the view's own reading reports what is wrong
    }
  }

 private:
  std::unique_ptr<Connection> connection_;  // used by the counting thread only, until it ends
  std::future<long long> result_;
};

ViewManager::~ViewManager() = default;
ViewManager::ViewManager(ViewManager&&) noexcept = default;
ViewManager& ViewManager::operator=(ViewManager&&) noexcept = default;

std::pair<int, int> ViewManager::findField(std::string_view name) const {
  std::string n(name);
  for (char& c : n) {
    if (c == '.') c = ':';
  }
  for (std::size_t t = 0; t < tables_.size(); ++t) {
    int f = tables_[t].def->record->find(n);
    if (f < 0 && n.find(':') != std::string::npos) {
      // "HSL.SALARIO" names the SQL table; the record prefix is usually the same.
      std::string_view prefix = std::string_view(n).substr(0, n.find(':'));
      if (equalTextNoCase(prefix, tables_[t].def->name)) {
        f = tables_[t].def->record->find(std::string_view(n).substr(n.find(':') + 1));
      }
    }
    if (f >= 0) return {static_cast<int>(t), f};
  }
  return {-1, -1};
}

ViewManager& ViewManager::join(ViewJoin j) {
  if (!j.table || !j.buffer) throw DataError("Unión de vista sin tabla o sin registro", "");
  checkTableDef(*j.table);
  for (const Member& m : tables_) {
    if (equalTextNoCase(m.def->name, j.table->name)) {
      throw DataError("La tabla " + j.table->name + " ya está en la vista", "");
    }
  }
  if (j.on.empty()) throw DataError("La unión con " + j.table->name + " no indica sus campos", "");
  Member m{j.table, j.buffer, j.kind, {}, -1};
  for (const auto& [parentName, childName] : j.on) {
    auto [pt, pf] = findField(parentName);
    int cf = j.table->record->find(childName);
    if (pt < 0) throw DataError("Campo desconocido en la unión: " + parentName, "");
    if (cf < 0) throw DataError("Campo desconocido en la unión: " + childName, "");
    if (!m.on.empty()) m.on += " AND ";
    m.on += qualifiedColumn(*j.table, cf) + " = " + qualifiedColumn(*tables_[static_cast<std::size_t>(pt)].def, pf);
  }
  if (!j.orderKey.empty()) {
    m.orderKey = j.table->keyIndex(j.orderKey);
    if (m.orderKey < 0) throw DataError("La tabla " + j.table->name + " no tiene la llave " + j.orderKey, "");
  }
  tables_.push_back(std::move(m));
  return *this;
}

void ViewManager::setSortKey(std::string_view keyName) {
  if (keyName.empty()) {
    sortKey_ = -1;
    return;
  }
  int k = tables_[0].def->keyIndex(keyName);
  if (k < 0) throw DataError("La tabla " + tables_[0].def->name + " no tiene la llave " + std::string(keyName), "");
  sortKey_ = k;
}

void ViewManager::setOrder(std::string_view orderText) {
  std::vector<OrderItem> items;
  std::size_t start = 0;
  while (start <= orderText.size()) {
    std::size_t comma = orderText.find(',', start);
    if (comma == std::string_view::npos) comma = orderText.size();
    std::string name = trim(orderText.substr(start, comma - start));
    start = comma + 1;
    if (name.empty()) continue;
    bool descending = false;
    if (name[0] == '-' || name[0] == '+') {
      descending = name[0] == '-';
      name = trim(name.substr(1));
    }
    bool folded = false;
    if (name.size() > 7 && equalTextNoCase(name.substr(0, 6), "upper(") && name.back() == ')') {
      folded = true;
      name = trim(name.substr(6, name.size() - 7));
    }
    auto [t, f] = findField(name);
    if (t < 0) {
      throw DataError("El orden nombra un campo que la vista no tiene: " + name, std::string(orderText));
    }
    items.push_back({t, f, descending, folded});
  }
  order_ = std::move(items);
}

void ViewManager::setSqlFilter(std::string condition, Params params) {
  sqlFilter_ = trim(condition);
  sqlParams_ = std::move(params);
}

std::string ViewManager::fromClause() const {
  std::string s = " FROM " + tables_[0].def->name;
  for (std::size_t i = 1; i < tables_.size(); ++i) {
    const Member& m = tables_[i];
    s += m.kind == JoinKind::Outer ? " LEFT JOIN " : " JOIN ";
    s += m.def->name + " ON " + m.on;
  }
  if (!sqlFilter_.empty()) s += " WHERE (" + sqlFilter_ + ")";
  return s;
}

std::string ViewManager::orderClause() const {
  const Dialect dialect = connection_->dialect();
  std::vector<std::pair<int, int>> used;
  std::string s;
  auto add = [&](int t, int f, bool descending, bool folded = false) {
    for (const auto& u : used) {
      if (u.first == t && u.second == f) return;
    }
    used.emplace_back(t, f);
    const TableDef& def = *tables_[static_cast<std::size_t>(t)].def;
    const FieldDef& field = def.record->fields[static_cast<std::size_t>(f)];
    s += s.empty() ? " ORDER BY " : ", ";
    // A row missing from an outer join reads as blank and 0 in its buffer,
    // so it sorts as those values do; a blank date is NULL and the lowest.
    std::string column = qualifiedColumn(def, f);
    if (tables_[static_cast<std::size_t>(t)].kind == JoinKind::Outer && t > 0 && field.type != FieldType::Date)
      column = "COALESCE(" + column + (field.isText() ? ", '')" : ", 0)");
    s += folded && field.isText() ? "UPPER(" + column + ")" : column;
    if (descending) {
      // PostgreSQL puts NULL first when descending; the blank date is the lowest.
      s += " DESC";
      if (dialect == Dialect::Postgres && field.type == FieldType::Date) s += " NULLS LAST";
    } else {
      s += nullsFirst(dialect, field);
    }
  };
  for (const OrderItem& o : order_) add(o.table, o.field, o.descending, o.folded);
  if (sortKey_ >= 0) {
    for (int f : tables_[0].def->keys[static_cast<std::size_t>(sortKey_)].fields) add(0, f, false);
  }
  for (std::size_t t = 1; t < tables_.size(); ++t) {
    if (tables_[t].orderKey < 0) continue;
    for (int f : tables_[t].def->keys[static_cast<std::size_t>(tables_[t].orderKey)].fields) {
      add(static_cast<int>(t), f, false);
    }
  }
  return s;
}

std::string ViewManager::selectSql() const { return selectSql({}); }

std::string ViewManager::selectSql(std::string_view extraItem) const {
  std::string s = "SELECT ";
  for (std::size_t t = 0; t < tables_.size(); ++t) {
    if (t) s += ", ";
    s += columnList(*tables_[t].def, true);
  }
  if (!extraItem.empty()) s.append(", ").append(extraItem);
  return s + fromClause() + orderClause();
}

void ViewManager::open() {
  close();
  beginUnreadableDateRun();
  rowsRead_ = 0;
  ended_ = false;
  // A count asked for before a read ahead opened is made here: with the
  // rows where their database counts them as it sorts, else beside them.
  const bool countNow = std::exchange(countAtOpen_, false);
  if (readAhead_) {
    if (auto sibling = siblingFor(*connection_)) {
      std::string sql = selectSql();
      std::shared_ptr<std::atomic<long long>> counted;
      if (countNow) {
        const std::string item = sibling->rowCountingItem(counted);
        std::string counting = item.empty() ? std::string() : selectSql(item);
        if (counted && sibling->makesAllRowsFirst(counting, sqlParams_))
          sql = std::move(counting);
        else
          counted.reset();
        if (!counted) startCount();
      }
      std::vector<ReadAheadCursor::Kind> kinds;
      for (const Member& m : tables_) ReadAheadCursor::addKinds(kinds, *m.def->record);
      // The reader keeps the view's columns only (kinds), not the counter's.
      auto ahead = std::make_unique<ReadAheadCursor>(std::move(sibling), std::move(sql), sqlParams_,
                                                     std::move(kinds), batchRows_);
      // Its first row is read: every row has passed the counter by now.
      if (counted) counted_ = counted->load();
      ahead_ = ahead.get();
      cursor_ = std::move(ahead);
      return;
    }
  }
  if (countNow) startCount();
  statement_ = connection_->prepare(selectSql());
  for (std::size_t i = 0; i < sqlParams_.size(); ++i) statement_->bind(static_cast<int>(i) + 1, sqlParams_[i]);
  cursor_ = statement_->stream(batchRows_);
}

void ViewManager::close() {
  if (cursor_) {
    // The count is for the rows being read: once they are over, a count
    // still running stops, and its connection (and on SQLite its read lock)
    // goes, before whatever the caller writes next.
    countIfReady();
    sideCount_.reset();
  }
  ahead_ = nullptr;
  cursor_.reset();
  statement_.reset();
}

void ViewManager::readRow() {
  KeyReadMemory* memory = KeyReadMemory::active();
  int col = 0;
  for (std::size_t t = 0; t < tables_.size(); ++t) {
    const Member& m = tables_[t];
    const int first = col;
    bool allNull = true;
    int unreadable = -1;
    std::string text;
    for (const FieldDef& f : m.def->record->fields) {
      // Rows read ahead give their texts in place (every text field of
      // every row comes this way); the others go through the cursor.
      if (ahead_) {
        if (memory && allNull && !ahead_->nullAt(col)) allNull = false;
        if (f.setText) {
          f.setText(m.buffer, ahead_->textAt(col));
          ++col;
          continue;
        }
        // Dates as their text, numbers as numbers, stored without a Value
        // in between: as fieldFromColumn stores them.
        if (f.setNumber && f.type == FieldType::Date && ahead_->keptAsText(col)) {
          const std::string_view t = ahead_->textAt(col);
          const std::optional<Date> d = dateFromIso(t);
          f.setNumber(m.buffer, static_cast<double>(d.value_or(0)));
          if (!d && unreadable < 0) {
            unreadable = col - first;
            text = std::string(t);
          }
          ++col;
          continue;
        }
        if (f.setNumber && f.type != FieldType::Date && !ahead_->keptAsText(col)) {
          f.setNumber(m.buffer, ahead_->numberAt(col));
          ++col;
          continue;
        }
      } else if (memory && allNull && !cursor_->isNull(col)) {
        allNull = false;
      }
      if (!fieldFromColumn(f, m.buffer, *cursor_, col) && unreadable < 0) {
        unreadable = col - first;
        text = cursor_->text(col);
      }
      ++col;
    }
    // Told once the whole row, its key with it, is in the buffer.
    if (unreadable >= 0) noteUnreadableDate(*m.def, unreadable, m.buffer, text);
    // A row an outer join did not find is no row of its table.
    const bool missing = t > 0 && allNull && col > first;
    if (memory && !missing) memory->rememberViewRow(*m.def, m.buffer);
  }
}

bool ViewManager::next() {
  if (ended_) return false;
  if (!cursor_) throw DataError("La vista sobre " + tables_[0].def->name + " no está abierta", "");
  while (cursor_->next()) {
    ++rowsRead_;
    readRow();
    if (!filter_ || filter_()) return true;
  }
  close();
  ended_ = true;
  return false;
}

long long ViewManager::count() {
  auto c = connection_->query("SELECT COUNT(*)" + fromClause(), sqlParams_);
  return c->next() ? c->integer(0) : 0;
}

void ViewManager::countBeside() {
  sideCount_.reset();
  counted_.reset();
  countAtOpen_ = false;
  // Rows to be read ahead may bring their count with them: open() sees.
  if (readAhead_ && !cursor_) {
    countAtOpen_ = true;
    return;
  }
  startCount();
}

void ViewManager::startCount() {
  std::unique_ptr<Connection> sibling = siblingFor(*connection_);
  if (!sibling) {
    counted_ = count();
    return;
  }
  sideCount_ = std::make_unique<SideCount>(std::move(sibling), "SELECT COUNT(*)" + fromClause(), sqlParams_);
}

std::optional<long long> ViewManager::countIfReady() {
  if (counted_ || !sideCount_) return counted_;
  bool over = false;
  counted_ = sideCount_->take(over);
  if (over) sideCount_.reset();
  return counted_;
}

std::vector<RecordRef> ViewManager::records() const {
  std::vector<RecordRef> list;
  for (const Member& m : tables_) list.emplace_back(m.def->record, m.buffer);
  return list;
}

}  // namespace qaru::data
