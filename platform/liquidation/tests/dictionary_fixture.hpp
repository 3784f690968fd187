#pragma once
// A fresh database with the dictionary's tables, named as the database the
// table managers work on for the length of one test.
#include "framework/data/testing/test_databases.hpp"
#include "platform/dictionary/demo_database.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::liquidation::testing {

class DictionaryTest : public data::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    if (IsSkipped()) return;
    {
      // One transaction: SQLite would otherwise sync the file after every table.
      data::Transaction tx(db());
      dict::createDictionarySchema(db());
      tx.commit();
    }
    dict::useDatabase(&db());
  }
  void TearDown() override {
    dict::useDatabase(nullptr);
    DatabaseTest::TearDown();
  }
  // Adds a row through the table's manager and this thread's buffer.
  template <class Row>
  void put(Row& buffer, const data::TableDef& table, const Row& row) {
    buffer = row;
    dict::fileOf(table).insert();
    buffer = {};
  }
};

}  // namespace qaru::liquidation::testing
