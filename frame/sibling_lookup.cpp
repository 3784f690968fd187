/*
 * Moves key values between a window's entry and a table's record buffer around a lookup. The
 * buffer is the meeting point: primeKeyField writes the value to start from, and after a Completed
 * response keyFieldValue reads the chosen row's key from it.
 */
#include "frame/sibling_lookup.hpp"

#include "frame/globals.hpp"
#include "frame/parameter_window.hpp"
#include "framework/data/connection.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru {
namespace {

// Gives the position in the record of the key's first field; an unknown key throws before the
// index is used.
int keyField(data::FileManager& file, std::string_view key) {
  int k = file.table().keyIndex(key);
  if (k < 0)
    throw data::DataError(
        "La tabla " + file.table().name + " no tiene la llave " + std::string(key), "");
  return file.table().keys[static_cast<std::size_t>(k)].fields.front();
}

bool blank(const Value& v) {
  return clip(v.toText()).empty();
}

}  // namespace

Value keyFieldValue(std::string_view table, std::string_view key) {
  data::FileManager& file = dict::fileOf(table);
  return file.record().get(keyField(file, key));
}

void primeKeyField(std::string_view table, std::string_view key, const Value& value) {
  data::FileManager& file = dict::fileOf(table);
  file.clear();
  file.record().set(keyField(file, key), value);
}

std::optional<Value> siblingLookup(const std::function<void()>& lookup, std::string_view table,
                                   std::string_view key) {
  requests().globalRequest = Request::Select;
  if (lookup) lookup();
  if (requests().globalResponse != Response::Completed) return std::nullopt;
  return keyFieldValue(table, key);
}

std::optional<Level> takeLookupField(WindowManager& manager, const LookupFieldDef& f) {
  Window* w = manager.window();
  if (!w) return std::nullopt;
  const int control = manager.field();
  const bool isEntry = w->find(f.entry) == control;
  const bool isButton = !f.button.empty() && w->find(f.button) == control;
  // Lets the caller try its next lookup field.
  if (!isEntry && !isButton) return std::nullopt;
  Control& entry = w->control(f.entry);
  if (!entry.use) return std::nullopt;

  if (isEntry) {
    Value v = entry.use.get();
    // An optional entry may stay blank; a required one goes on to the lookup.
    if (blank(v) && !entry.required) return Level::Benign;
    data::FileManager& file = dict::fileOf(f.table);
    if (!file.lookup(f.key, {v})) {
      if (manager.Run(f.number, Request::Select) == Response::Completed) {
        entry.use.set(keyFieldValue(f.table, f.key));
      } else {
        w->select(f.entry);
        return Level::Notify;
      }
    }
    manager.Reset(f.forceReset);
    return Level::Benign;
  }
  // Stores what the user has typed first, since the next line primes the buffer from the entry's
  // variable, which could otherwise still hold the older value.
  manager.Update();
  primeKeyField(f.table, f.key, entry.use.get());
  // Without a choice the entry keeps its value, and unlike a mistyped code this is no Notify.
  if (manager.Run(f.number, Request::Select) == Response::Completed) entry.use.set(keyFieldValue(f.table, f.key));
  manager.Reset(true);
  return Level::Benign;
}

}  // namespace qaru
