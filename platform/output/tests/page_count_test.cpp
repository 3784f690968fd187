#include "platform/output/page_count.hpp"

#include <gtest/gtest.h>

#include "framework/data/testing/test_databases.hpp"

namespace qaru::output {
namespace {

class PageCountTest : public data::testing::DatabaseTest {};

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
  EXPECT_EQ(countedPages(db(), "Zebo:O'Rpt"), 1);
}

TEST_P(PageCountTest, ALongRunKeepsEveryPageInItsOrder) {
  // More pages than one statement carries, and a last part that is shorter.
  std::vector<PageCountEntry> pages;
  for (int n = 1; n <= 253; ++n)
    pages.push_back({"Zebo:RptLargo", "ana", "/tmp/l" + std::to_string(n) + ".wmf", 253, n,
                     "2026-01-02 10:00:00"});
  conteoPaginas(db(), pages);
  conteoPaginas(db(), std::vector<PageCountEntry>{});
  EXPECT_EQ(countedPages(db(), "Zebo:RptLargo"), 253);
  auto c = db().query("SELECT ARCHIVO, PAGINA FROM KWD_PAGINAS WHERE PROCESO = ? ORDER BY PAGINA",
                      {std::string("Zebo:RptLargo")});
  for (int n = 1; n <= 253; ++n) {
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->text(0), "/tmp/l" + std::to_string(n) + ".wmf");
    EXPECT_EQ(c->integer(1), n);
  }
  EXPECT_FALSE(c->next());
}

QARU_DATABASE_TEST_SUITE(PageCountTest);

}  // namespace
}  // namespace qaru::output
