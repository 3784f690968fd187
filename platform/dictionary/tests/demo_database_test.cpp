#include "platform/dictionary/demo_database.hpp"

#include <gtest/gtest.h>

#include "framework/data/testing/test_databases.hpp"

namespace qaru::dict {
namespace {
class DemoDatabaseTest : public data::testing::DatabaseTest {};

TEST_P(DemoDatabaseTest, Builds) {
  createDemoDatabase(db(), DemoOptions{});
  auto c = db().query("SELECT COUNT(*) FROM EMP");
  ASSERT_TRUE(c->next());
  EXPECT_EQ(c->integer(0), 300);
}
QARU_DATABASE_TEST_SUITE(DemoDatabaseTest);
}  // namespace
}  // namespace qaru::dict
