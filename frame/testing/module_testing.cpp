/*
 * Supports tests around a run of the module: it signs a user in, runs a call or an exported
 * procedure under a script, and keeps a scratch folder for the module's settings and outputs. A
 * procedure found by name goes through the same guarded run as a plain call, where a
 * std::exception becomes a test failure that shows the transcript.
 */
#include "frame/testing/module_testing.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "frame/module_objects.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "platform/services/rights_store.hpp"
#include "platform/services/service_globals.hpp"

namespace qaru::testkit {

void signInWithEveryRight(data::Connection& db, const char* user, const char* group) {
  services::createRightsTables(db);
  services::addUser(db, user, user, group);
  services::grant(db, "QARU", user, "*", {1, 1, 1, 0});
  kwd().aplicacion = "QARU";
  kwd().usuario = user;
  kwd().grupo = group;
}

void runScripted(ScriptDriver& script, const std::function<void()>& call) {
  try {
    {
      DriverScope scope(script);
      call();
    }
    // The scope object is gone before the script is checked for its end; a throw from either step
    // lands in the handler below.
    script.finish();
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what() << "\n" << script.transcriptText();
  }
}

void runProcedure(ScriptDriver& script, std::string_view procedure) {
  const ExportedProcedure* p = exportedProcedures().find(procedure);
  if (!p || !p->procedure) {
    ADD_FAILURE() << "no procedure " << procedure;
    return;
  }
  runScripted(script, p->procedure);
}

ModuleScratch::ModuleScratch(std::string_view prefix) {
  static int serial = 0;
  // Process id and serial keep folders apart: prefix "pw" in process 812 gives /tmp/pw812-1, then
  // /tmp/pw812-2.
  dir_ = std::filesystem::path("/tmp") /
         (std::string(prefix) + std::to_string(::getpid()) + "-" + std::to_string(++serial));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_ / "config" / "qaru");
  ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  moduleLoad();
}

ModuleScratch::~ModuleScratch() {
  moduleUnload();
  // With an error code remove_all reports instead of throwing, as a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

}  // namespace qaru::testkit
