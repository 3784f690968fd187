#include "platform/output/page_count.hpp"

#include <algorithm>
#include <memory>

#include "framework/runtime/text.hpp"

namespace qaru::output {

void ensurePageCountTable(data::Connection& db) {
  db.execute(
      "CREATE TABLE IF NOT EXISTS KWD_PAGINAS (PROCESO VARCHAR(60) NOT NULL, USUARIO VARCHAR(30), "
      "MOMENTO VARCHAR(19), ARCHIVO VARCHAR(1000), PAGINA INTEGER, PAGINAS INTEGER)");
}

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

long countedPages(data::Connection& db, const std::string& procedure) {
  ensurePageCountTable(db);
  auto c = db.query("SELECT COUNT(*) FROM KWD_PAGINAS WHERE PROCESO = ?", {procedure});
  return c->next() ? static_cast<long>(c->integer(0)) : 0;
}

}  // namespace qaru::output
