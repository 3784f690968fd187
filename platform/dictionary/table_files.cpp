/*
 * Keeps the calling thread's database and its file managers, created on first use. A thread calls
 * useDatabase first; fileOf then binds a manager to the thread's record buffer, so a row read by
 * lookup appears in the buffer that procedures read directly.
 */
#include "platform/dictionary/table_files.hpp"

#include <map>
#include <memory>

#include "platform/dictionary/tables.hpp"

namespace qaru::dict {

namespace {
struct ThreadFiles {
  // Not owned: the caller keeps the connection alive while the managers use it.
  data::Connection* db = nullptr;
  std::map<const data::TableDef*, std::unique_ptr<data::FileManager>> managers;
};
ThreadFiles& threadFiles() {
  thread_local ThreadFiles files;
  return files;
}
}  // namespace

void useDatabase(data::Connection* db) {
  ThreadFiles& f = threadFiles();
  if (f.db == db) return;
  f.managers.clear();
  f.db = db;
}

data::Connection& database() {
  data::Connection* db = threadFiles().db;
  if (!db) throw data::DataError("No hay una base de datos abierta", "");
  return *db;
}

data::FileManager& fileOf(const data::TableDef& table) {
  ThreadFiles& f = threadFiles();
  // The definition's address is the key, which works because a Table function returns the same
  // static object on each call. A manager found here implies an open database, since useDatabase
  // empties the map on a change.
  auto it = f.managers.find(&table);
  if (it != f.managers.end()) return *it->second;
  data::Connection& db = database();
  RecordRef buffer = recordOf(table);
  if (!buffer.valid())
    throw data::DataError("La tabla " + table.name + " no pertenece al diccionario", "");
  auto& m = f.managers[&table];
  m = std::make_unique<data::FileManager>(db, table, buffer.data());
  return *m;
}

data::FileManager& fileOf(std::string_view nameOrPrefix) {
  const data::TableDef* t = findTable(nameOrPrefix);
  if (!t) throw data::DataError("No existe la tabla " + std::string(nameOrPrefix), "");
  return fileOf(*t);
}

bool lookup(const data::TableDef& table, const std::vector<Value>& keyValues) {
  data::FileManager& f = fileOf(table);
  f.clear();
  const data::KeyDef& key = table.keys.front();
  const RecordRef r = f.record();
  // Surplus values are ignored, and key fields without a value stay cleared. For NOM, two values
  // fill PayrollTypeKey and then PayrollClassKey.
  for (std::size_t i = 0; i < keyValues.size() && i < key.fields.size(); ++i)
    r.set(key.fields[i], keyValues[i]);
  return f.fetch(0);
}

}  // namespace qaru::dict
