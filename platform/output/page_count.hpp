#pragma once
// CONTEOPAGINAS: every preview page of a report run is recorded in the
// table KWD_PAGINAS (procedure, user, date and time, page file, page number
// and the run's page count), so the suite can account for printed pages.
//
// The table is the module's own and the one table it may make in the suite's
// database, where the login may; a login that may only read records the
// counts in a local store instead (a SQLite file in the user's data folder).
// A count that cannot be recorded is a warning in the log: nothing of the
// report depends on it.
#include <filesystem>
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

// Records one page. Throws data::DataError when the row cannot be written.
void conteoPaginas(data::Connection& db, const PageCountEntry& entry);
// Records the pages of a run, in their order, making the table when the
// database has none; the caller decides the transaction (all or none when it
// holds one). Throws data::DataError when the rows cannot be written.
void conteoPaginas(data::Connection& db, const std::vector<PageCountEntry>& entries);

enum class PageCountPlace { Database, LocalStore, Nowhere };
// A run's pages as the report frame records them: in the database when the
// login may write them there (in one transaction of their own when none is
// open), else in the local store; never throws.
PageCountPlace recordPageCount(data::Connection& db, const std::vector<PageCountEntry>& entries);

// $XDG_DATA_HOME/qaru/paginas.sqlite (~/.local/share/qaru/paginas.sqlite).
std::filesystem::path localPageCountStore();

// How many pages the table holds for a procedure (for the suite and tests);
// 0 when there is no table.
long countedPages(data::Connection& db, const std::string& procedure);

}  // namespace qaru::output
