/*
 * Turns a table written as fields and named keys into the record descriptor and TableDef used at
 * run time. Fields are added first, because the keys are then resolved to positions among them.
 */
#include "platform/dictionary/table_builder.hpp"

#include <stdexcept>

#include "framework/runtime/text.hpp"

namespace qaru::dict {

namespace {
std::vector<int> fieldIndexes(const RecordDef& record, const std::vector<std::string>& names,
                              const std::string& context) {
  // The indexes keep the order of the names, which preserves the major-first order of the key.
  std::vector<int> out;
  for (const std::string& n : names) {
    int i = record.find(n);
    // A definition naming a field it does not have is a programming error
    // that must stop the process at start-up, not surface as a wrong read.
    if (i < 0) throw std::logic_error("table " + context + ": key names unknown field " + n);
    out.push_back(i);
  }
  return out;
}
}  // namespace

std::unique_ptr<TableHolder> makeTable(std::string name, std::vector<Column> columns,
                                       std::vector<KeyShape> keys,
                                       std::vector<std::string> primaryKey) {
  auto holder = std::make_unique<TableHolder>();
  holder->record.prefix = name;
  for (Column& c : columns) {
    // The name has to be read before the next statement moves the field away. Pushing to both
    // lists in one pass gives a field and its column the same index.
    holder->table.columns.push_back(c.sqlName.empty() ? upper(c.field.name) : upper(c.sqlName));
    holder->record.fields.push_back(std::move(c.field));
  }
  holder->table.name = name;
  // The pointer stays valid when the unique_ptr is moved, since the holder itself stays put on the
  // heap; a copied holder would still point at the old record.
  holder->table.record = &holder->record;
  for (const KeyShape& k : keys) {
    holder->table.keys.push_back(
        data::KeyDef{k.name, fieldIndexes(holder->record, k.fields, name), k.unique});
  }
  if (!primaryKey.empty()) {
    holder->table.primaryKey = fieldIndexes(holder->record, primaryKey, name);
  } else {
    // A non-unique key cannot identify a row, so it is passed over; with no unique key the primary
    // key stays empty.
    for (const data::KeyDef& k : holder->table.keys) {
      if (k.unique) {
        holder->table.primaryKey = k.fields;
        break;
      }
    }
  }
  return holder;
}

}  // namespace qaru::dict
