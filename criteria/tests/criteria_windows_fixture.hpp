/*
 * Prepares the tables, the signed-in user and the global state that the chooser tests start from,
 * and gives them helpers to store records, play a script and read the result. A test first adds
 * the records it needs, then runs a procedure, then looks at the global queue through labels() and
 * row(). Queues, buffers and requests outlive a single test, so they are reset before each one.
 */
#pragma once
// A small database and a user with every right for driving the choosers,
// range forms, pick lists and the sibling libraries' lookups by script on
// both databases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "criteria/criteria_procedures.hpp"
#include "frame/globals.hpp"
#include "frame/module_queues.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::criteria::testing {

class CriteriaWindowsTest : public data::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // The base class may skip the test, and then there is no database to create tables in.
    if (IsSkipped()) return;
    for (const data::TableDef* t :
         {&dict::empTable(), &dict::dctTable(), &dict::dtrTable(), &dict::dtsTable(),
          &dict::dtxTable(), &dict::ofiTable(), &dict::nomTable(), &dict::cptTable(),
          &dict::agdTable(), &dict::agrTable(), &dict::bcoTable()})
      db().execute(data::createTableSql(*t, dialect()));
    testkit::signInWithEveryRight(db());
    dict::useDatabase(&db());
    ASSERT_EQ(criteriaProcedures().size(), 13u);
    ModuleGlobals& g = glo();
    dict::Globals& dg = dict::glo();
    dg.qcl.free();
    // Freeing removes the rows but the buffer is separate, and its old values could slip into the
    // next row added.
    dg.qcl.clearBuffer();
    g.f_d = 0;
    g.f_h = 0;
    dg.string99 = "";
    dg.indice = "";
    dg.ciausr = "C1";
    moduleQueues().qcli.free();
    moduleQueues().qcls.free();
    moduleQueues().qag.free();
    requests().globalRequest = Request::None;
    requests().globalResponse = Response::None;
  }
  void TearDown() override {
    // The dictionary holds a pointer to the database, so it is detached before the base class
    // takes the database down.
    dict::useDatabase(nullptr);
    DatabaseTest::TearDown();
  }

  // Runs an exported procedure under the script; fails the test when the
  // script was not followed to its end.
  void run(ScriptDriver& script, const char* procedure) { testkit::runProcedure(script, procedure); }

  void addEmployee(const char* code, const char* surname, const char* names) {
    dict::Emp& e = dict::emp();
    // The global record keeps its last values; clearing it first stops fields not set below from
    // being stored again.
    dict::fileOf("EMP").clear();
    e.empleado = code;
    e.apellido = surname;
    e.nombre = names;
    dict::fileOf("EMP").insert();
  }
  void addLevel(const char* label, const char* name, std::uint8_t perCompany) {
    dict::fileOf("DTR").clear();
    dict::dtr().levelLabel = label;
    dict::dtr().levelName = name;
    dict::dtr().levelCompanyFlag = perCompany;
    dict::fileOf("DTR").insert();
  }
  void addSharedValue(const char* label, const char* value) {
    dict::fileOf("DTS").clear();
    dict::dts().levelLabel = label;
    dict::dts().levelValue = value;
    dict::fileOf("DTS").insert();
  }
  void addCompanyValue(const char* label, const char* value, const char* company) {
    dict::fileOf("DTX").clear();
    dict::dtx().companyLevelLabel = label;
    dict::dtx().companyLevelValue = value;
    dict::dtx().companyLevelCompany = company;
    dict::fileOf("DTX").insert();
  }
  // A row of a code table with one key field.
  void addCode(const char* table, const char* key, const Value& code) {
    data::FileManager& f = dict::fileOf(table);
    f.clear();
    // The key is looked up by name and only its first field is filled, so this suits keys of a
    // single field; an unknown key name throws.
    f.record().set(f.table().keys[static_cast<std::size_t>(f.keyIndexOrThrow(key))].fields.front(),
                   code);
    f.insert();
  }

  static std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const QclRecord& r : dict::glo().qcl.rows()) out.push_back(r.clasifica.str());
    return out;
  }
  // Gives the first row with that label, or nullptr. Tests use the result directly, so ask only
  // for labels the queue is known to hold.
  static const QclRecord* row(const std::string& label) {
    for (const QclRecord& r : dict::glo().qcl.rows())
      if (r.clasifica.str() == label) return &r;
    return nullptr;
  }
};

}  // namespace qaru::criteria::testing
