// Start and end of the module as the host drives it, with the nine sibling
// libraries replaced by recording ones.
#include "frame/module_entry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/module_objects.hpp"
#include "frame/module_queues.hpp"
#include "frame/module_thread.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "frame/sibling_libraries.hpp"
#include "framework/runtime/error.hpp"

using namespace qaru;

namespace {

// One recorded call of a sibling's entry. The managers stay null for a KILL, which receives none.
struct SiblingCall {
  std::string library;
  std::string entry;  // "INIT" or "KILL"
  ErrorManager* errors = nullptr;
  IniManager* settings = nullptr;
};

// The log is static because the recorders are plain functions and have no object to write to. It
// outlives a test, so the fixture clears it.
std::vector<SiblingCall>& calls() {
  static std::vector<SiblingCall> log;
  return log;
}

// The index is a template argument, so each library gets a function of its own that knows its name
// although the entry's arguments do not carry it.
template <std::size_t I>
void recordInit(ErrorManager* errors, IniManager* settings) {
  calls().push_back({std::string(kSiblingOrder[I]), "INIT", errors, settings});
}
template <std::size_t I>
void recordKill() {
  calls().push_back({std::string(kSiblingOrder[I]), "KILL"});
}

// Puts a pair of recorders in for each library and returns the entries that were there. Braced
// lists are evaluated from left to right, so element i of the result belongs to kSiblingOrder[i],
// which TearDown relies on.
template <std::size_t... I>
std::vector<SiblingEntries> installRecorders(std::index_sequence<I...>) {
  return {replaceSiblingEntries(kSiblingOrder[I], {recordInit<I>, recordKill<I>})...};
}

std::vector<ErrorManager*>& sinkCalls() {
  static std::vector<ErrorManager*> log;
  return log;
}
void recordingSink(ErrorManager* errors) {
  sinkCalls().push_back(errors);
}

// Names of the libraries whose given entry was called, in call order and with repeats, so one
// comparison checks both the order and the number of calls.
std::vector<std::string> libraries(const std::string& entry) {
  std::vector<std::string> names;
  for (const SiblingCall& c : calls()) {
    if (c.entry == entry) names.push_back(c.library);
  }
  return names;
}

// Written out here and not taken from kSiblingOrder, so a change of that order makes the tests
// fail.
const std::vector<std::string> kOrder = {"RB71",  "QAPELIS", "QAVIN", "QARB5", "QATE",
                                         "QAK07", "UNDA",    "HOSK0", "HOSK2"};

// Gives each test a freshly loaded module with recorders in place of the siblings. The host's
// managers are members and so are still alive when TearDown unloads the module that may refer to
// them.
class ModuleEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = installRecorders(std::make_index_sequence<kSiblingOrder.size()>());
    // The logs are emptied before the load, so the first test can show that loading by itself
    // calls no sibling.
    calls().clear();
    sinkCalls().clear();
    registerTableErrorSink(recordingSink);
    moduleLoad();
  }
  void TearDown() override {
    moduleUnload();
    unregisterTableErrorSink(recordingSink);
    for (std::size_t i = 0; i < kSiblingOrder.size(); ++i) {
      replaceSiblingEntries(kSiblingOrder[i], saved_[i]);
    }
  }
  std::vector<SiblingEntries> saved_;
  ErrorManager hostErrors_;
  IniManager hostSettings_;
};

TEST_F(ModuleEntryTest, LoadSetsUpTheModuleOwnObjects) {
  EXPECT_EQ(activeErrors(), &moduleErrors());
  EXPECT_EQ(activeIniManager(), &moduleIniManager());
  EXPECT_EQ(moduleIniManager().file().filename(), "QARU.INI");
  // The module's error manager uses the status of the thread that loaded it, here the test's own.
  EXPECT_EQ(moduleErrors().status(), &threadErrorStatus());
  EXPECT_EQ(moduleFuzzyMatcher().GetOption(1), 1);
  EXPECT_EQ(moduleFuzzyMatcher().GetOption(2), 0);
  EXPECT_TRUE(calls().empty());
}

// The host's managers replace the module's own as the active ones, the table error sink is told of
// the new error manager, and then the siblings get the same two pointers.
TEST_F(ModuleEntryTest, InitAdoptsHostManagersAndStartsSiblingsInOrder) {
  qaruInit(&hostErrors_, &hostSettings_);
  EXPECT_EQ(activeErrors(), &hostErrors_);
  EXPECT_EQ(activeIniManager(), &hostSettings_);
  EXPECT_EQ(sinkCalls(), std::vector<ErrorManager*>{&hostErrors_});
  ASSERT_EQ(libraries("INIT"), kOrder);
  for (const SiblingCall& c : calls()) {
    EXPECT_EQ(c.errors, &hostErrors_);
    EXPECT_EQ(c.settings, &hostSettings_);
  }
  EXPECT_TRUE(libraries("KILL").empty());
}

// Only the first call counts: neither other managers nor empty arguments change the active ones,
// and the siblings are not started again, so nine INIT calls remain and not 27.
TEST_F(ModuleEntryTest, SecondInitChangesNothing) {
  qaruInit(&hostErrors_, &hostSettings_);
  ErrorManager otherErrors;
  IniManager otherSettings;
  qaruInit(&otherErrors, &otherSettings);
  qaruInit(nullptr, nullptr);
  EXPECT_EQ(activeErrors(), &hostErrors_);
  EXPECT_EQ(activeIniManager(), &hostSettings_);
  EXPECT_EQ(sinkCalls().size(), 1u);
  EXPECT_EQ(libraries("INIT").size(), 9u);
}

// The siblings get the arguments as received, so null here, while the module itself and the sink
// go on with the module's own managers.
TEST_F(ModuleEntryTest, InitWithBothArgumentsEmptyKeepsModuleManagers) {
  qaruInit(nullptr, nullptr);
  EXPECT_EQ(activeErrors(), &moduleErrors());
  EXPECT_EQ(activeIniManager(), &moduleIniManager());
  EXPECT_EQ(activeIniManager()->file().filename(), "QARU.INI");
  EXPECT_EQ(sinkCalls(), std::vector<ErrorManager*>{&moduleErrors()});
  ASSERT_EQ(libraries("INIT"), kOrder);
  for (const SiblingCall& c : calls()) {
    EXPECT_EQ(c.errors, nullptr) << c.library;
    EXPECT_EQ(c.settings, nullptr) << c.library;
  }
}

// Each argument is judged by itself: a missing one leaves the module's own object active and does
// not affect the other.
TEST_F(ModuleEntryTest, InitWithErrorManagerOnlyKeepsModuleSettings) {
  qaruInit(&hostErrors_, nullptr);
  EXPECT_EQ(activeErrors(), &hostErrors_);
  EXPECT_EQ(activeIniManager(), &moduleIniManager());
  EXPECT_EQ(sinkCalls(), std::vector<ErrorManager*>{&hostErrors_});
  for (const SiblingCall& c : calls()) {
    EXPECT_EQ(c.errors, &hostErrors_) << c.library;
    EXPECT_EQ(c.settings, nullptr) << c.library;
  }
}

TEST_F(ModuleEntryTest, InitWithSettingsManagerOnlyKeepsModuleErrors) {
  qaruInit(nullptr, &hostSettings_);
  EXPECT_EQ(activeErrors(), &moduleErrors());
  EXPECT_EQ(activeIniManager(), &hostSettings_);
  for (const SiblingCall& c : calls()) {
    EXPECT_EQ(c.errors, nullptr) << c.library;
    EXPECT_EQ(c.settings, &hostSettings_) << c.library;
  }
}

// Stopping does not depend on an earlier start. It has its own once flag, so the second call adds
// nothing to the nine entries.
TEST_F(ModuleEntryTest, KillWithoutInitStopsSiblingsOnceInOrder) {
  qaruKill();
  EXPECT_EQ(libraries("KILL"), kOrder);
  EXPECT_TRUE(libraries("INIT").empty());
  qaruKill();
  EXPECT_EQ(libraries("KILL").size(), 9u);
}

// Stopping neither drops the managers nor uses up the start, because the two once flags are
// separate.
TEST_F(ModuleEntryTest, KillLeavesModuleObjectsAndInitStillWorksAfterIt) {
  qaruKill();
  EXPECT_EQ(activeErrors(), &moduleErrors());
  EXPECT_EQ(activeIniManager(), &moduleIniManager());
  qaruInit(&hostErrors_, nullptr);
  EXPECT_EQ(activeErrors(), &hostErrors_);
  EXPECT_EQ(libraries("INIT"), kOrder);
}

// Follows what ends at which stage: stopping leaves the queue rows alone, unloading frees them and
// empties the active references, and the next load blanks the file name and the buffers.
TEST_F(ModuleEntryTest, UnloadEmptiesReferencesAndFreesQueues) {
  qaruInit(&hostErrors_, &hostSettings_);
  // The reference stays usable across the unload: the queues lose their rows, not their own place.
  ModuleQueues& q = moduleQueues();
  q.qcli.buffer().est_civil = "SO";
  q.qcli.add();
  q.qcls.add();
  q.qag.add();
  q.qcon.add();
  reportTextFileName() = "/tmp/informe.kwt";
  qaruKill();  // the pick lists' rows stay until the library goes
  EXPECT_EQ(q.qcli.records(), 1u);
  EXPECT_EQ(q.qag.records(), 1u);
  moduleUnload();
  EXPECT_FALSE(moduleLoaded());
  EXPECT_EQ(activeErrors(), nullptr);
  EXPECT_EQ(activeIniManager(), nullptr);
  EXPECT_EQ(q.qcli.records(), 0u);
  EXPECT_EQ(q.qcls.records(), 0u);
  EXPECT_EQ(q.qag.records(), 0u);
  EXPECT_EQ(q.qcon.records(), 0u);
  // The file name is left alone at unload and blanked at the next load.
  EXPECT_EQ(reportTextFileName().clipped(), "/tmp/informe.kwt");
  // Without a loaded module the accessor throws, whereas activeErrors above just answers null.
  EXPECT_THROW(moduleErrors(), RuntimeError);
  moduleLoad();
  EXPECT_EQ(reportTextFileName().clipped(), "");
  EXPECT_EQ(q.qcli.buffer().est_civil.clipped(), "");
}

// The log is cleared after the first round, so the nine calls of each kind can only come from the
// second one.
TEST_F(ModuleEntryTest, ReloadClearsTheOnceFlags) {
  qaruInit(nullptr, nullptr);
  qaruKill();
  moduleUnload();
  moduleLoad();
  calls().clear();
  qaruInit(nullptr, nullptr);
  qaruKill();
  EXPECT_EQ(libraries("INIT"), kOrder);
  EXPECT_EQ(libraries("KILL"), kOrder);
}

// Start and stop sit in different members of an entry, since only the start takes the two
// managers. The names are found in any letter case.
TEST_F(ModuleEntryTest, InitAndKillAreInTheProcedureTable) {
  const ExportedProcedure* init = exportedProcedures().find("qaru:init");
  ASSERT_NE(init, nullptr);
  ASSERT_NE(init->initProcedure, nullptr);
  init->initProcedure(&hostErrors_, nullptr);
  EXPECT_EQ(activeErrors(), &hostErrors_);
  const ExportedProcedure* kill = exportedProcedures().find("QARU:KILL");
  ASSERT_NE(kill, nullptr);
  ASSERT_NE(kill->procedure, nullptr);
  kill->procedure();
  EXPECT_EQ(libraries("KILL"), kOrder);
}

// A name outside the nine is an error and not an empty answer; a known one is found in lower case
// too.
TEST(SiblingLibraries, UnknownLibraryIsRefused) {
  EXPECT_THROW(siblingEntries("KWD71"), RuntimeError);
  EXPECT_NO_THROW(siblingEntries("qate"));
}

}  // namespace

#include "frame/dictionary_library.hpp"
#include "platform/liquidation/liquidation_library.hpp"
#include "platform/lookups/lookup_libraries.hpp"

namespace {

// The stand-in siblings keep what they were started with, empty included.
TEST(SiblingLibraries, StandInsKeepTheManagersAsReceived) {
  // There is no fixture here, so the test loads and unloads the module itself, and the siblings
  // run with their normal entries.
  moduleLoad();
  ErrorManager hostErrors;
  qaruInit(&hostErrors, nullptr);
  EXPECT_TRUE(rb71Started());
  EXPECT_EQ(rb71Errors(), &hostErrors);
  EXPECT_EQ(rb71IniManager(), nullptr);
  EXPECT_EQ(liquidation::qateErrors(), &hostErrors);
  for (const char* name : {"QAPELIS", "QAVIN", "QARB5", "QAK07", "UNDA", "HOSK0", "HOSK2"}) {
    const lookups::LibraryManagers* library = lookups::lookupLibrary(name);
    ASSERT_NE(library, nullptr) << name;
    EXPECT_TRUE(library->started) << name;
    EXPECT_EQ(library->errors, &hostErrors) << name;
    EXPECT_EQ(library->settings, nullptr) << name;
  }
  qaruKill();
  EXPECT_FALSE(rb71Started());
  EXPECT_FALSE(liquidation::qateStarted());
  EXPECT_FALSE(lookups::lookupLibrary("hosk2")->started);
  moduleUnload();
}

}  // namespace
