#pragma once
// What the statistics tests on the demo database share: the demo made afresh
// with the options the test gives, its users and rights, ADMIN signed in,
// the module's globals cleared, and a scratch folder for the run's outputs.
#include <optional>

#include "frame/globals.hpp"
#include "frame/testing/module_testing.hpp"
#include "framework/data/testing/test_databases.hpp"
#include "platform/dictionary/demo_database.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/services/rights_store.hpp"

namespace qaru::statistics::testing {

class DemoStaffTest : public data::testing::DatabaseTest {
 protected:
  virtual dict::DemoOptions demoOptions() const = 0;
  void SetUp() override {
    DatabaseTest::SetUp();
    if (IsSkipped()) return;
    dict::createDemoDatabase(db(), demoOptions());
    services::seedDemoRights(db(), "QARU");
    dict::useDatabase(&db());
    scratch_.emplace("qd");
    kwd() = ServiceGlobals{};
    kwd().aplicacion = "QARU";
    kwd().usuario = "ADMIN";
    kwd().grupo = "ADM";
    requests() = RequestVariables{};
    glo() = ModuleGlobals{};
  }
  void TearDown() override {
    if (!IsSkipped()) {
      scratch_.reset();
      dict::useDatabase(nullptr);
    }
    DatabaseTest::TearDown();
  }

  std::optional<testkit::ModuleScratch> scratch_;
};

}  // namespace qaru::statistics::testing
