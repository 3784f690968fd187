/*
 * Runs a table of statements through numberPlaceholders, which turns each ? parameter mark into
 * PostgreSQL's $1, $2 and so on and reports how many it numbered.
 */
#include <gtest/gtest.h>

#include "framework/data/postgres_connection.hpp"

namespace qaru::data {
namespace {

struct Case {
  const char* in;
  const char* out;
  int count;
};

TEST(NumberPlaceholders, OnlyOutsideQuotesAndComments) {
  const Case cases[] = {
      {"SELECT 1", "SELECT 1", 0},
      {"SELECT ? , ?", "SELECT $1 , $2", 2},
      {"WHERE A='?' AND B=?", "WHERE A='?' AND B=$1", 1},
      {"WHERE A='it''s ?' AND B=?", "WHERE A='it''s ?' AND B=$1", 1},
      {"SELECT \"odd?name\" FROM T WHERE X=?", "SELECT \"odd?name\" FROM T WHERE X=$1", 1},
      {"SELECT ? -- why?\n, ?", "SELECT $1 -- why?\n, $2", 2},
      {"SELECT /* ? */ ?", "SELECT /* ? */ $1", 1},
      {"WHERE A='unterminated ?", "WHERE A='unterminated ?", 0},
      {"?,?,?,?,?,?,?,?,?,?", "$1,$2,$3,$4,$5,$6,$7,$8,$9,$10", 10},
  };
  for (const auto& c : cases) {
    // Starts at -1, so a count that was not written cannot pass for the 0 that two cases expect.
    int n = -1;
    EXPECT_EQ(numberPlaceholders(c.in, &n), c.out) << c.in;
    EXPECT_EQ(n, c.count) << c.in;
  }
}

}  // namespace
}  // namespace qaru::data
