// The export rows: kept compactly, cut as the queue's fields would cut them,
// and read back the same after they went on to the temporary file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/runtime/error.hpp"
#include "platform/services/export_table.hpp"

namespace qaru::services {
namespace {

TEST(ExportTableTest, ValuesAreCutTo255CharactersAnd140Columns) {
  ExportTable t;
  std::string accented;
  for (int i = 0; i < 300; ++i) accented += "ñ";  // two bytes a character
  std::vector<std::string> many(150, "x");
  many[0] = accented;
  t.add(many);
  t.add({"", "Núñez", "0"});
  ASSERT_EQ(t.records(), 2u);
  const auto first = t.row(1);
  ASSERT_EQ(first.size(), 140u);
  EXPECT_EQ(first[0].size(), 255u * 2);  // 255 characters, none split
  EXPECT_EQ(first[139], "x");
  EXPECT_EQ(t.row(2), (std::vector<std::string>{"", "Núñez", "0"}));
  EXPECT_THROW(t.row(3), RuntimeError);
  EXPECT_THROW(t.row(0), RuntimeError);
}

TEST(ExportTableTest, RowsPastTheMemoryLimitGoToTheFileAndReadBackTheSame) {
  ExportTable t;
  const std::size_t n = 60000;
  auto rowOf = [](std::size_t i) {
    return std::vector<std::string>{std::to_string(i), "Empleado número " + std::to_string(i),
                                    std::string(i % 200, 'a'), std::to_string(i * 1.5)};
  };
  for (std::size_t i = 1; i <= n; ++i) t.add(rowOf(i));
  ASSERT_TRUE(t.spilled());
  EXPECT_EQ(t.records(), n);
  // Memory holds at most the unwritten rows and every 64th row's position:
  // it does not grow with the rows.
  EXPECT_LT(t.memoryBytes(), ExportTable::kMemoryLimit + n / 4 + 4096);
  for (std::size_t i : {std::size_t{1}, std::size_t{2}, n / 3, n / 2, n - 1, n, std::size_t{64},
                        std::size_t{65}, std::size_t{63}, std::size_t{129}})
    EXPECT_EQ(t.row(i), rowOf(i)) << "row " << i;
  // In order, as the writers read them, and backwards.
  for (std::size_t i = 1; i <= n; ++i)
    if (t.row(i) != rowOf(i)) {
      ADD_FAILURE() << "row " << i;
      break;
    }
  for (std::size_t i = n; i > n - 300; --i) ASSERT_EQ(t.row(i), rowOf(i)) << "row " << i;
  t.free();
  EXPECT_EQ(t.records(), 0u);
  EXPECT_FALSE(t.spilled());
  t.add({"otra"});
  EXPECT_EQ(t.row(1), std::vector<std::string>{"otra"});
}

// Rows read back between additions: what was read of the file before it
// grew never stands for what came after.
TEST(ExportTableTest, RowsReadWhileMoreAreAddedReadBackTheSame) {
  ExportTable t;
  auto rowOf = [](std::size_t i) {
    return std::vector<std::string>{std::to_string(i), std::string(i % 97, char('a' + i % 26))};
  };
  std::size_t added = 0;
  for (int round = 0; round < 6; ++round) {
    for (std::size_t k = 0; k < 9000; ++k) t.add(rowOf(++added));
    // The last rows in the file and the first still in memory, then all.
    for (std::size_t i = added > 300 ? added - 300 : 1; i <= added; ++i) ASSERT_EQ(t.row(i), rowOf(i)) << i;
  }
  ASSERT_TRUE(t.spilled());
  for (std::size_t i = 1; i <= added; ++i) ASSERT_EQ(t.row(i), rowOf(i)) << i;
}

// A table that never reaches the limit stays in memory, every row readable
// wherever the last read left off.
TEST(ExportTableTest, ASmallTableStaysInMemory) {
  ExportTable t;
  for (int i = 1; i <= 200; ++i) t.add({std::to_string(i), i % 3 ? "" : "tres"});
  EXPECT_FALSE(t.spilled());
  for (std::size_t i : {std::size_t{200}, std::size_t{1}, std::size_t{130}, std::size_t{129},
                        std::size_t{131}, std::size_t{66}})
    EXPECT_EQ(t.row(i), (std::vector<std::string>{std::to_string(i), i % 3 ? "" : "tres"})) << i;
  ExportTable moved(std::move(t));
  EXPECT_EQ(moved.records(), 200u);
  EXPECT_EQ(moved.row(199)[0], "199");
  EXPECT_EQ(t.records(), 0u);
}

}  // namespace
}  // namespace qaru::services
