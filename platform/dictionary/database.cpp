/*
 * Keeps one process-wide connection pointer and, per thread, a cache of file managers keyed by the
 * table's address. Changing the connection bumps a counter; fileManager compares it with the
 * thread's own copy and drops the cache when they differ.
 */
#include "platform/dictionary/database.hpp"

#include <atomic>
#include <map>
#include <memory>

#include "framework/runtime/error.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::dict {
namespace {

std::atomic<data::Connection*> current{nullptr};
// Bumped whenever the connection changes, so that a thread notices that its
// managers belong to an earlier connection.
std::atomic<unsigned> generation{0};

struct ThreadManagers {
  unsigned generation = 0;
  std::map<const data::TableDef*, std::unique_ptr<data::FileManager>> managers;
};

ThreadManagers& threadManagers() {
  thread_local ThreadManagers m;
  return m;
}

}  // namespace

data::Connection* database() { return current.load(); }

void setDatabase(data::Connection* connection) {
  // Stored before the counter is bumped, so a thread that sees the new number also loads the new
  // connection.
  current.store(connection);
  generation.fetch_add(1);
}

data::Connection& requireDatabase() {
  data::Connection* c = current.load();
  if (!c) throw RuntimeError("No hay conexion con la base de datos");
  return *c;
}

data::FileManager& fileManager(const data::TableDef& table) {
  ThreadManagers& m = threadManagers();
  const unsigned now = generation.load();
  if (m.generation != now) {
    // Destroys this thread's managers, so a reference obtained from fileManager must not be kept
    // across setDatabase.
    m.managers.clear();
    m.generation = now;
  }
  auto& slot = m.managers[&table];
  if (!slot) {
    RecordRef buffer = recordOf(table);
    if (!buffer.valid()) throw RuntimeError("La tabla " + table.name + " no es del diccionario");
    slot = std::make_unique<data::FileManager>(requireDatabase(), table, buffer.data());
    slot->open();
  }
  return *slot;
}

bool keyRead(const data::TableDef& table, std::string_view keyName) {
  return fileManager(table).fetch(keyName);
}

}  // namespace qaru::dict
