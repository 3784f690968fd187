/*
 * Tests the file managers that each thread keeps for its tables. useDatabase sets the thread's
 * database, fileOf gives the manager of a table, and lookup reads a row by its key values. Rows go
 * in and out through the record accessors, so each test first creates the tables it reads.
 */
#include "platform/dictionary/table_files.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "framework/data/sql_ddl.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::dict {
namespace {

class TableFilesTest : public data::testing::DatabaseTest {
 protected:
  void TearDown() override {
    // The thread lets go of the database before the base class takes it down.
    useDatabase(nullptr);
    DatabaseTest::TearDown();
  }
};

TEST_P(TableFilesTest, ManagersReadIntoTheThreadsBuffer) {
  data::createTable(db(), bcoTable());
  useDatabase(&db());
  data::FileManager& banks = fileOf("bco");
  EXPECT_EQ(&banks, &fileOf(bcoTable()));
  banks.open();
  bco().banco = "07";
  bco().descripcion = "Bancolombia";
  banks.insert();
  banks.clear();
  bco().banco = "07";
  ASSERT_TRUE(banks.fetch("BCO:BCOLLAVE"));
  EXPECT_EQ(bco().descripcion.str(), "Bancolombia");
  EXPECT_EQ(banks.record().data(), &bco());
  // Another thread has its own buffer, manager and database.
  std::string error;
  // This thread has not called useDatabase, so fileOf throws. The error is caught inside, because
  // an exception that leaves a thread's function ends the program.
  std::thread([&] {
    try {
      fileOf("BCO");
    } catch (const data::DataError& e) {
      error = e.what();
    }
  }).join();
  EXPECT_EQ(error, "No hay una base de datos abierta");
}

TEST_P(TableFilesTest, LookupDescribesACodeOrClearsTheBuffer) {
  data::createTable(db(), ciuTable());
  data::createTable(db(), nomTable());
  useDatabase(&db());
  ciu() = Ciu{"76001", "Valle del Cauca", "Cali"};
  fileOf(ciuTable()).insert();
  nom() = Nom{"Q", "2", "Quincenal operativa"};
  fileOf(nomTable()).insert();
  struct Case {
    std::string code;
    bool found;
    std::string name;
  };
  // "7600199" is cut to the five characters of the city code and finds "76001".
  const Case cases[] = {
      {"76001", true, "Cali"}, {"7600199", true, "Cali"}, {"", false, ""}, {"99999", false, ""}};
  for (const Case& c : cases) {
    ciu().nombre = "left over";
    EXPECT_EQ(lookup(ciuTable(), {Value(c.code)}), c.found) << c.code;
    EXPECT_EQ(ciu().nombre.str(), c.name) << c.code;
  }
  EXPECT_TRUE(lookup(nomTable(), {Value("Q"), Value("2")}));
  EXPECT_EQ(nom().descripcion.str(), "Quincenal operativa");
  EXPECT_FALSE(lookup(nomTable(), {Value("Q"), Value("3")}));
  EXPECT_EQ(nom().payrollTypeKey.str(), "");
}

TEST_P(TableFilesTest, UnknownTablesAreRefusedWithAMessage) {
  useDatabase(&db());
  EXPECT_THROW(fileOf("NOPE"), data::DataError);
  // The copy has the same content but another address, and definitions are told apart by address.
  data::TableDef foreign = bcoTable();
  EXPECT_THROW(fileOf(foreign), data::DataError);
}

QARU_DATABASE_TEST_SUITE(TableFilesTest);

}  // namespace
}  // namespace qaru::dict
