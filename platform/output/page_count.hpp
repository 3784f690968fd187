#pragma once
// CONTEOPAGINAS: every preview page of a report run is recorded in the
// table KWD_PAGINAS (procedure, user, date and time, page file, page number
// and the run's page count), so the suite can account for printed pages.
#include <string>
#include <vector>

#include "framework/data/connection.hpp"

namespace qaru::output {

struct PageCountEntry {
  std::string procedure;
  std::string user;
  std::string pageFile;
  int pages = 0;
  int pageNumber = 0;
  std::string stamp;  // "YYYY-MM-DD HH:MM:SS" of the run
};

// Makes the table when the database has none.
void ensurePageCountTable(data::Connection& db);
// Records one page. Throws data::DataError when the row cannot be written.
void conteoPaginas(data::Connection& db, const PageCountEntry& entry);
// Records the pages of a run, in their order; the caller decides the
// transaction (all or none when it holds one).
void conteoPaginas(data::Connection& db, const std::vector<PageCountEntry>& entries);
// How many pages the table holds for a procedure (for the suite and tests).
long countedPages(data::Connection& db, const std::string& procedure);

}  // namespace qaru::output
