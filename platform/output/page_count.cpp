#include "platform/output/page_count.hpp"

#include "framework/runtime/text.hpp"

namespace qaru::output {

void ensurePageCountTable(data::Connection& db) {
  db.execute(
      "CREATE TABLE IF NOT EXISTS KWD_PAGINAS (PROCESO VARCHAR(60) NOT NULL, USUARIO VARCHAR(30), "
      "MOMENTO VARCHAR(19), ARCHIVO VARCHAR(1000), PAGINA INTEGER, PAGINAS INTEGER)");
}

void conteoPaginas(data::Connection& db, const PageCountEntry& e) {
  ensurePageCountTable(db);
  // Cut to the columns' widths, so both databases keep the same row.
  db.execute(
      "INSERT INTO KWD_PAGINAS (PROCESO, USUARIO, MOMENTO, ARCHIVO, PAGINA, PAGINAS) VALUES (?, ?, "
      "?, ?, ?, ?)",
      {leftChars(e.procedure, 60), leftChars(e.user, 30), leftChars(e.stamp, 19),
       leftChars(e.pageFile, 1000), static_cast<std::int64_t>(e.pageNumber),
       static_cast<std::int64_t>(e.pages)});
}

long countedPages(data::Connection& db, const std::string& procedure) {
  ensurePageCountTable(db);
  auto c = db.query("SELECT COUNT(*) FROM KWD_PAGINAS WHERE PROCESO = ?", {procedure});
  return c->next() ? static_cast<long>(c->integer(0)) : 0;
}

}  // namespace qaru::output
