#include "platform/output/page_count.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "framework/data/sql_ddl.hpp"
#include "framework/runtime/log.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::output {

namespace {

constexpr const char* kTable = "KWD_PAGINAS";

void ensurePageCountTable(data::Connection& db) {
  if (data::tableExists(db, kTable)) return;
  db.execute(
      "CREATE TABLE KWD_PAGINAS (PROCESO VARCHAR(60) NOT NULL, USUARIO VARCHAR(30), "
      "MOMENTO VARCHAR(19), ARCHIVO VARCHAR(1000), PAGINA INTEGER, PAGINAS INTEGER)");
}

// Whether the login may write the counts, asked of the server beforehand: on
// PostgreSQL a refused statement would abort the transaction it runs in.
// SQLite answers by refusing the statement itself, which aborts nothing.
bool mayWriteCounts(data::Connection& db) {
  if (db.dialect() != data::Dialect::Postgres) return true;
  const bool exists = data::tableExists(db, kTable);
  auto c = db.query(exists ? "SELECT CASE WHEN has_table_privilege(?, 'INSERT') THEN 1 ELSE 0 END"
                           : "SELECT CASE WHEN has_schema_privilege(current_schema(), 'CREATE') "
                             "AND NOT pg_is_in_recovery() THEN 1 ELSE 0 END",
                    exists ? data::Params{std::string(kTable)} : data::Params{});
  return c->next() && c->integer(0) == 1;
}

void recordIn(data::Connection& db, const std::vector<PageCountEntry>& entries) {
  // The run's pages are counted in one transaction: committed one by one,
  // each page made the database wait for the disk, longer than the run.
  std::optional<data::Transaction> tx;
  if (!db.inTransaction()) tx.emplace(db);
  conteoPaginas(db, entries);
  if (tx) tx->commit();
}

}  // namespace

void conteoPaginas(data::Connection& db, const PageCountEntry& e) {
  conteoPaginas(db, std::vector<PageCountEntry>{e});
}

void conteoPaginas(data::Connection& db, const std::vector<PageCountEntry>& entries) {
  if (entries.empty()) return;
  ensurePageCountTable(db);
  // Many rows a statement: a run of a thousand pages is a few round trips to
  // the server, not a thousand.
  constexpr std::size_t kRowsPerStatement = 100;
  std::unique_ptr<data::Statement> full;
  for (std::size_t first = 0; first < entries.size(); first += kRowsPerStatement) {
    const std::size_t rows = std::min(kRowsPerStatement, entries.size() - first);
    std::unique_ptr<data::Statement> part;
    data::Statement* insert = rows == kRowsPerStatement ? full.get() : nullptr;
    if (!insert) {
      std::string sql =
          "INSERT INTO KWD_PAGINAS (PROCESO, USUARIO, MOMENTO, ARCHIVO, PAGINA, PAGINAS) VALUES ";
      for (std::size_t i = 0; i < rows; ++i) sql += i ? ", (?, ?, ?, ?, ?, ?)" : "(?, ?, ?, ?, ?, ?)";
      auto made = db.prepare(sql);
      insert = made.get();
      (rows == kRowsPerStatement ? full : part) = std::move(made);
    }
    int k = 1;
    for (std::size_t i = first; i < first + rows; ++i) {
      const PageCountEntry& e = entries[i];
      // Cut to the columns' widths, so both databases keep the same row.
      insert->bind(k++, leftChars(e.procedure, 60));
      insert->bind(k++, leftChars(e.user, 30));
      insert->bind(k++, leftChars(e.stamp, 19));
      insert->bind(k++, leftChars(e.pageFile, 1000));
      insert->bind(k++, static_cast<std::int64_t>(e.pageNumber));
      insert->bind(k++, static_cast<std::int64_t>(e.pages));
    }
    insert->execute();
  }
}

std::filesystem::path localPageCountStore() {
  std::filesystem::path base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    base = x;
  else if (const char* h = std::getenv("HOME"); h && *h)
    base = std::filesystem::path(h) / ".local" / "share";
  else
    base = std::filesystem::temp_directory_path();
  return base / "qaru" / "paginas.sqlite";
}

PageCountPlace recordPageCount(data::Connection& db, const std::vector<PageCountEntry>& entries) {
  if (entries.empty()) return PageCountPlace::Database;
  std::string why;
  // Two runs that end at once may both make the table: the one that loses
  // finds it made and writes again (only in a transaction of its own, which
  // the failure rolled back whole).
  const bool ownTransaction = !db.inTransaction();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    try {
      if (!mayWriteCounts(db)) {
        why = "el usuario de la base de datos no puede escribir en KWD_PAGINAS";
        break;
      }
      recordIn(db, entries);
      return PageCountPlace::Database;
    } catch (const data::DataError& e) {
      why = e.driverText();
      if (attempt == 2 || !ownTransaction) break;
      try {
        if (!data::tableExists(db, kTable)) break;
      } catch (const data::DataError&) {
        break;
      }
    }
  }
  const std::filesystem::path store = localPageCountStore();
  try {
    std::error_code ec;
    std::filesystem::create_directories(store.parent_path(), ec);
    auto local = data::openConnection("sqlite:" + store.string());
    recordIn(*local, entries);
    log::warning("el conteo de páginas de " + entries.front().procedure + " se guardó en " + store.string() +
                 " (" + why + ")");
    return PageCountPlace::LocalStore;
  } catch (const data::DataError& e) {
    log::warning("no se pudo registrar el conteo de páginas de " + entries.front().procedure + ": " + why +
                 "; en " + store.string() + ": " + e.driverText());
  }
  return PageCountPlace::Nowhere;
}

long countedPages(data::Connection& db, const std::string& procedure) {
  if (!data::tableExists(db, kTable)) return 0;
  auto c = db.query("SELECT COUNT(*) FROM KWD_PAGINAS WHERE PROCESO = ?", {procedure});
  return c->next() ? static_cast<long>(c->integer(0)) : 0;
}

}  // namespace qaru::output
