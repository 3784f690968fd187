// QARU:INIT gives ActiveErrors to the table managers of the calling thread.
#include <gtest/gtest.h>

#include <thread>

#include "frame/module_entry.hpp"
#include "frame/module_objects.hpp"
#include "frame/sibling_libraries.hpp"
#include "framework/data/file_manager.hpp"
#include "framework/data/sql_ddl.hpp"
#include "framework/data/testing/test_databases.hpp"

namespace qaru {
namespace {

struct Cit {
  CString<6> code;
  CString<41> nombre;
};

const data::TableDef& citTable() {
  static const RecordDef rec{"CIT", {field<&Cit::code>("CODE"), field<&Cit::nombre>("NOMBRE")}};
  static const data::TableDef t{"CIT", &rec, {"CODE", "NOMBRE"}, {{"CITLLAVE", {0}, true}}, {0}};
  return t;
}

// Records what it is told instead of showing it.
class RecordingErrors : public ErrorManager {
 public:
  Level ThrowFile(TableError, std::string_view table, std::string_view detail) override {
    ++calls;
    lastTable = table;
    lastDetail = detail;
    return Level::Notify;
  }
  int calls = 0;
  std::string lastTable, lastDetail;
};

void noInit(ErrorManager*, IniManager*) {}

class TableErrorsTest : public data::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    if (IsSkipped()) return;
    data::createTable(db(), citTable());
    for (std::string_view name : kSiblingOrder) {
      saved_.push_back(replaceSiblingEntries(name, {noInit, nullptr}));
    }
    moduleLoad();
  }
  void TearDown() override {
    moduleUnload();
    data::FileManager::setDefaultNoticeHook({});
    for (std::size_t i = 0; i < saved_.size(); ++i)
      replaceSiblingEntries(kSiblingOrder[i], saved_[i]);
    DatabaseTest::TearDown();
  }
  bool missedRead() {
    data::FileManager files(db(), citTable(), &buffer_);
    files.open();
    buffer_.code = "NADA";
    return files.fetchOrReport("CITLLAVE");
  }
  std::vector<SiblingEntries> saved_;
  Cit buffer_;
};

TEST_P(TableErrorsTest, MissedReadsOfTheCallingThreadGoToActiveErrors) {
  RecordingErrors host;
  qaruInit(&host, nullptr);
  EXPECT_FALSE(missedRead());
  EXPECT_EQ(host.calls, 1);
  EXPECT_EQ(host.lastTable, "CIT");
  EXPECT_NE(host.lastDetail.find("CIT:CITLLAVE"), std::string::npos);

  // Table managers of another thread are out of reach.
  std::thread([this] { missedRead(); }).join();
  EXPECT_EQ(host.calls, 1);

  // After unload the tables tell nobody.
  moduleUnload();
  missedRead();
  EXPECT_EQ(host.calls, 1);
}

TEST_P(TableErrorsTest, WithoutHostManagerTheModuleOwnGetsThem) {
  qaruInit(nullptr, nullptr);
  RecordingErrors later;
  qaruInit(&later, nullptr);  // changes nothing
  EXPECT_EQ(activeErrors(), &moduleErrors());
  // The module's own manager shows a message, which needs a window driver:
  // its error status is what this test can see.
  EXPECT_ANY_THROW(missedRead());
  EXPECT_EQ(later.calls, 0);
  EXPECT_EQ(moduleErrors().status()->table, "CIT");
}

QARU_DATABASE_TEST_SUITE(TableErrorsTest);

}  // namespace
}  // namespace qaru
