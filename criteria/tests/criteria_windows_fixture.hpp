#pragma once
// A small database and a user with every right for driving the choosers,
// range forms and pick lists by script on both databases, with recording
// stand-ins for the lookups of the sibling libraries.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "criteria/criteria_procedures.hpp"
#include "frame/globals.hpp"
#include "frame/module_queues.hpp"
#include "frame/procedure_table.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "framework/window/script_driver.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/services/rights_store.hpp"

namespace qaru::criteria::testing {

// What a stand-in lookup saw when it was called.
struct LookupCall {
  std::string name;
  int request = 0;
  std::string indice;  // GLO:INDICE at the call
};

// Sibling lookups by name: each call is recorded, then the action the test
// gave for that name runs (none: the lookup is cancelled).
class FakeLookups {
 public:
  static inline std::vector<LookupCall> calls;
  static inline std::map<std::string, std::function<int()>> actions;
  static void reset() {
    calls.clear();
    actions.clear();
  }
  static void run(const char* name) {
    calls.push_back({name, requests().globalRequest, glo().indice.str()});
    requests().globalRequest = 0;
    auto it = actions.find(name);
    requests().globalResponse = static_cast<std::uint8_t>(it == actions.end() ? 2 : it->second());
  }
};

inline constexpr const char* kFakeNames[] = {"HOSK0:BRWDTS", "HOSK0:BRWDTX", "PELIS:BRWOFI",
                                             "VIN:SLCNOM",   "RB5:SLCCPT",   "RB5:BRWAGR"};

template <int I>
void fakeLookup() {
  FakeLookups::run(kFakeNames[I]);
}

inline void registerFakeLookups() {
  static const bool once = [] {
    procedureRegistry().add(kFakeNames[0], fakeLookup<0>);
    procedureRegistry().add(kFakeNames[1], fakeLookup<1>);
    procedureRegistry().add(kFakeNames[2], fakeLookup<2>);
    procedureRegistry().add(kFakeNames[3], fakeLookup<3>);
    procedureRegistry().add(kFakeNames[4], fakeLookup<4>);
    procedureRegistry().add(kFakeNames[5], fakeLookup<5>);
    return true;
  }();
  (void)once;
}

class CriteriaWindowsTest : public data::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    if (IsSkipped()) return;
    for (const data::TableDef* t :
         {&dict::empTable(), &dict::dctTable(), &dict::dtrTable(), &dict::dtsTable(),
          &dict::dtxTable(), &dict::ofiTable(), &dict::nomTable(), &dict::cptTable(),
          &dict::agdTable(), &dict::agrTable()})
      db().execute(data::createTableSql(*t, dialect()));
    services::createRightsTables(db());
    services::addUser(db(), "ANA", "Ana", "G1");
    services::grant(db(), "QARU", "ANA", "*", {1, 1, 1, 0});
    dict::useDatabase(&db());
    kwd().aplicacion = "QARU";
    kwd().usuario = "ANA";
    kwd().grupo = "G1";
    registerFakeLookups();
    ASSERT_EQ(criteriaProcedures().size(), 11u);
    FakeLookups::reset();
    ModuleGlobals& g = glo();
    g.qcl.free();
    g.qcl.clearBuffer();
    g.f_d = 0;
    g.f_h = 0;
    g.string99 = "";
    g.indice = "";
    g.ciausr = "C1";
    moduleQueues().qcli.free();
    moduleQueues().qcls.free();
    moduleQueues().qag.free();
    requests().globalRequest = 0;
    requests().globalResponse = 0;
  }
  void TearDown() override {
    dict::useDatabase(nullptr);
    DatabaseTest::TearDown();
  }

  // Runs an exported procedure under the script; fails the test when the
  // script was not followed to its end.
  void run(ScriptDriver& script, const char* procedure) {
    const ExportedProcedure* p = exportedProcedures().find(procedure);
    ASSERT_NE(p, nullptr) << procedure;
    {
      DriverScope scope(script);
      p->procedure();
    }
    script.finish();
  }

  void addEmployee(const char* code, const char* surname, const char* names) {
    dict::Emp& e = dict::emp();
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

  static std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const QclRecord& r : glo().qcl.rows()) out.push_back(r.clasifica.str());
    return out;
  }
  static const QclRecord* row(const std::string& label) {
    for (const QclRecord& r : glo().qcl.rows())
      if (r.clasifica.str() == label) return &r;
    return nullptr;
  }
};

}  // namespace qaru::criteria::testing
