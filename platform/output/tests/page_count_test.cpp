/*
 * Checks that printed pages are counted as rows per procedure, and where the count goes when the
 * database login may not write. conteoPaginas writes the rows directly, while recordPageCount
 * chooses between the database, a local SQLite store and nowhere, and reports its choice. The
 * fixture points XDG_DATA_HOME at a temporary folder and captures the log, so both the store and
 * the warnings can be inspected.
 */
#include "platform/output/page_count.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "framework/data/sql_ddl.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/runtime/log.hpp"

namespace qaru::output {
namespace {

class PageCountTest : public data::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // A skipped test leaves home_ empty, which tells TearDown that there is no environment or log
    // sink to restore.
    if (IsSkipped()) return;
    home_ = std::filesystem::temp_directory_path() /
            ("qaru-pages-" + std::to_string(::getpid()) + "-" + GetParam());
    // The folder name holds the process id and the parameter but not the test, so tests of one
    // process share it and must start without the previous one's store.
    std::filesystem::remove_all(home_);
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the setenv below may invalidate the pointer from getenv. An empty
    // optional means the variable was not set, and TearDown then unsets it instead of leaving it
    // blank.
    if (before) dataHomeBefore_ = before;
    ::setenv("XDG_DATA_HOME", home_.c_str(), 1);
    sinkBefore_ = log::setSink([this](const std::string& line) { logged_.push_back(line); });
  }
  void TearDown() override {
    if (!home_.empty()) {
      log::setSink(sinkBefore_);
      if (dataHomeBefore_)
        ::setenv("XDG_DATA_HOME", dataHomeBefore_->c_str(), 1);
      else
        ::unsetenv("XDG_DATA_HOME");
      std::filesystem::remove_all(home_);
    }
    DatabaseTest::TearDown();
  }
  // Builds a whole run: run(p, 3) gives pages 1, 2 and 3, each carrying the total 3.
  static std::vector<PageCountEntry> run(const std::string& procedure, int pages) {
    std::vector<PageCountEntry> entries;
    for (int n = 1; n <= pages; ++n)
      entries.push_back({procedure, "ana", "/tmp/r" + std::to_string(n) + ".wmf", pages, n, "2026-01-02 10:00:00"});
    return entries;
  }
  std::filesystem::path home_;
  std::optional<std::string> dataHomeBefore_;
  log::Sink sinkBefore_;
  std::vector<std::string> logged_;
};

TEST_P(PageCountTest, EveryPageIsOneRowOfItsProcedure) {
  for (int n = 1; n <= 3; ++n)
    conteoPaginas(db(), {"Zebo:RptX", "ana", "/tmp/p" + std::to_string(n) + ".wmf", 3, n,
                         "2026-01-02 10:00:00"});
  conteoPaginas(db(), {"Zebo:RptY", "ana", "/tmp/q.wmf", 1, 1, "2026-01-02 10:00:00"});
  EXPECT_EQ(countedPages(db(), "Zebo:RptX"), 3);
  EXPECT_EQ(countedPages(db(), "Zebo:RptY"), 1);
  auto c = db().query(
      "SELECT ARCHIVO, PAGINA, PAGINAS FROM KWD_PAGINAS WHERE PROCESO = ? ORDER BY PAGINA",
      {std::string("Zebo:RptX")});
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->text(0), "/tmp/p1.wmf");
  EXPECT_EQ(c->integer(1), 1);
  EXPECT_EQ(c->integer(2), 3);
}

TEST_P(PageCountTest, QuotesInNamesTravelAsParameters) {
  conteoPaginas(db(), {"Zebo:O'Rpt", "x'); DROP TABLE KWD_PAGINAS; --", "/tmp/a'b.wmf", 1, 1, ""});
  // A count of 1 shows two things: the quoted procedure name matches itself, and the table
  // outlived the SQL text in the user name.
  EXPECT_EQ(countedPages(db(), "Zebo:O'Rpt"), 1);
}

TEST_P(PageCountTest, ALongRunKeepsEveryPageInItsOrder) {
  // More pages than one statement carries, and a last part that is shorter.
  std::vector<PageCountEntry> pages;
  for (int n = 1; n <= 253; ++n)
    pages.push_back({"Zebo:RptLargo", "ana", "/tmp/l" + std::to_string(n) + ".wmf", 253, n,
                     "2026-01-02 10:00:00"});
  conteoPaginas(db(), pages);
  // An empty list is accepted and adds nothing; the count below is still 253.
  conteoPaginas(db(), std::vector<PageCountEntry>{});
  EXPECT_EQ(countedPages(db(), "Zebo:RptLargo"), 253);
  auto c = db().query("SELECT ARCHIVO, PAGINA FROM KWD_PAGINAS WHERE PROCESO = ? ORDER BY PAGINA",
                      {std::string("Zebo:RptLargo")});
  for (int n = 1; n <= 253; ++n) {
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->text(0), "/tmp/l" + std::to_string(n) + ".wmf");
    EXPECT_EQ(c->integer(1), n);
  }
  // With 253 rows matched in order, the absence of another one rules out a page written twice.
  EXPECT_FALSE(c->next());
}

TEST_P(PageCountTest, ALoginThatMayWriteCountsInTheDatabase) {
  EXPECT_EQ(recordPageCount(db(), run("Zebo:RptX", 3)), PageCountPlace::Database);
  EXPECT_EQ(countedPages(db(), "Zebo:RptX"), 3);
  EXPECT_TRUE(logged_.empty());
  // The local store is not even created when the database takes the rows.
  EXPECT_FALSE(std::filesystem::exists(localPageCountStore()));
}

TEST_P(PageCountTest, ALoginThatMayOnlyReadCountsInTheLocalStore) {
  // Once without the table (it may not be made) and once with it (it may not be written).
  for (bool tableThere : {false, true}) {
    SCOPED_TRACE(tableThere);
    if (tableThere) conteoPaginas(db(), run("Zebo:Antes", 1));
    auto reader = database().openReadOnly();
    EXPECT_EQ(recordPageCount(*reader, run("Zebo:RptX", 2)), PageCountPlace::LocalStore);
    // The read-only attempt must not change the database: a missing table stays missing, and in
    // the second round the existing one gains no row for this procedure.
    EXPECT_EQ(data::tableExists(db(), "KWD_PAGINAS"), tableThere);
    EXPECT_EQ(countedPages(db(), "Zebo:RptX"), 0);
    auto local = data::openConnection("sqlite:" + localPageCountStore().string());
    // The store is kept between the two rounds, so it holds 2 rows after the first and 4 after the
    // second.
    EXPECT_EQ(countedPages(*local, "Zebo:RptX"), tableThere ? 4 : 2);
    ASSERT_FALSE(logged_.empty());
    EXPECT_NE(logged_.back().find("paginas.sqlite"), std::string::npos) << logged_.back();
  }
}

TEST_P(PageCountTest, ACountThatCannotBeRecordedAnywhereIsAWarningOnly) {
  std::filesystem::create_directories(home_);
  // A plain file now occupies the name where the store's folder would go, so the fallback fails as
  // well. SetUp removed home_, which is why it is created first.
  std::ofstream(home_ / "qaru") << "un archivo donde iría la carpeta";
  auto reader = database().openReadOnly();
  EXPECT_EQ(recordPageCount(*reader, run("Zebo:RptX", 2)), PageCountPlace::Nowhere);
  ASSERT_FALSE(logged_.empty());
  EXPECT_NE(logged_.back().find("no se pudo registrar el conteo"), std::string::npos) << logged_.back();
  // The reading connection is still usable.
  EXPECT_EQ(countedPages(*reader, "Zebo:RptX"), 0);
}

QARU_DATABASE_TEST_SUITE(PageCountTest);

}  // namespace
}  // namespace qaru::output
