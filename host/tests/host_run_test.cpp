// `qaru run` as a child process on a fresh demo database of each kind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "framework/data/testing/test_databases.hpp"
#include "host/host_session.hpp"

namespace qaru::host {
namespace {

class HostRunTest : public data::testing::DatabaseTest {
 protected:
  int runHost(const std::string& args) {
    std::string command = std::string("XDG_CONFIG_HOME='") + QARU_TEST_CONFIG + "' '" +
                          QARU_TEST_HOST + "' " + args + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string quoted(const std::string& s) { return "'" + s + "'"; }
};

TEST_P(HostRunTest, ScriptRunsToItsEndOnTheDemoDatabase) {
  createDemo(db(), 5, 7);
  const std::string dbArg = "--db " + quoted(database().url());
  EXPECT_EQ(runHost("run TEST:WINPRUEBA " + dbArg + " --script " +
                    quoted(std::string(QARU_TEST_SCRIPTS) + "/win_prueba.script")),
            0);
  EXPECT_EQ(runHost("run TEST:WINPRUEBA " + dbArg + " --user NADIE --script " +
                    quoted(std::string(QARU_TEST_SCRIPTS) + "/win_prueba.script")),
            1);
}

QARU_DATABASE_TEST_SUITE(HostRunTest);

}  // namespace
}  // namespace qaru::host
