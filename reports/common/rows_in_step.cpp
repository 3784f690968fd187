#include "reports/common/rows_in_step.hpp"

#include "framework/data/record_io.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::reports {

SqlStatement sideStatement(const data::TableDef& side, const data::TableDef& main,
                           const std::string& on, const SqlCondition& where,
                           const std::vector<std::string>& mainOrder, data::Dialect dialect) {
  SqlStatement s;
  s.sql = "SELECT " + data::columnList(side, true);
  for (int k : main.primaryKey) s.sql += ", " + data::qualifiedColumn(main, k);
  s.sql += " FROM " + side.name + " JOIN " + main.name + " ON " + on;
  s.shown = "SELECT * FROM " + side.name + " JOIN " + main.name + " ON " + on;
  if (!where.empty()) {
    s.sql += "  WHERE " + where.sql;
    s.params = where.params;
  }
  std::string order;
  auto add = [&](const data::TableDef& table, const std::string& column) {
    order += (order.empty() ? "" : ", ") + orderTerm(table, column, dialect);
  };
  for (const std::string& c : mainOrder) add(main, c);
  for (int k : main.primaryKey) add(main, data::qualifiedColumn(main, k));
  for (int k : side.primaryKey) add(side, data::qualifiedColumn(side, k));
  s.sql += " ORDER BY " + order;
  return s;
}

RowsInStep::RowsInStep(data::Connection& connection, const data::TableDef& side, void* buffer,
                       const data::TableDef& main, SqlStatement statement)
    : connection_(connection),
      side_(side),
      buffer_(buffer),
      keyColumns_(main.primaryKey.size()),
      sql_(std::move(statement)) {}

RowsInStep::~RowsInStep() = default;

void RowsInStep::open() {
  sent_ = true;
  const SqlStatement& s = sql_;
  try {
    statement_ = connection_.prepare(s.sql);
    for (std::size_t i = 0; i < s.params.size(); ++i)
      statement_->bind(static_cast<int>(i) + 1, s.params[i]);
    cursor_ = statement_->streamBeside();
  } catch (const data::DataError& e) {
    failure_ = statementRefused(side_, e);
    cursor_.reset();
    statement_.reset();
    return;
  }
  advance();
}

void RowsInStep::advance() {
  if (!cursor_) return;
  try {
    if (!cursor_->next()) {
      cursor_.reset();
      return;
    }
    const std::size_t first = side_.record->fields.size();
    pendingKey_.resize(keyColumns_);
    for (std::size_t k = 0; k < keyColumns_; ++k)
      pendingKey_[k] = clip(cursor_->textView(static_cast<int>(first + k)));
  } catch (const data::DataError& e) {
    failure_ = rowsNotRead(side_, e);
    cursor_.reset();
  }
}

bool RowsInStep::seek(std::vector<std::string> key) {
  if (!sent_) open();
  // The rows of the main row sought before, which its reader left unread.
  while (cursor_ && !sought_.empty() && pendingKey_ == sought_) advance();
  for (std::string& k : key) k = clip(k);
  sought_ = std::move(key);
  return !failed();
}

bool RowsInStep::next() {
  if (!cursor_ || pendingKey_ != sought_) return false;
  try {
    const RecordDef& r = *side_.record;
    for (std::size_t i = 0; i < r.fields.size(); ++i)
      data::fieldFromColumn(r.fields[i], buffer_, *cursor_, static_cast<int>(i));
  } catch (const data::DataError& e) {
    failure_ = rowsNotRead(side_, e);
    cursor_.reset();
    return false;
  }
  advance();
  return true;
}

}  // namespace qaru::reports
