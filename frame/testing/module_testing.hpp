#pragma once
// What the tests of the module's windows and reports each need around a run:
// a user who may run everything, a procedure run under a script, and a
// scratch folder with the module loaded on its settings.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "framework/data/connection.hpp"
#include "framework/window/script_driver.hpp"

namespace qaru::testkit {

// Makes the rights tables and signs `user` in (KWD:APLICACION "QARU",
// KWD:USUARIO, KWD:GRUPO) with the right to add, change and delete in every
// procedure of the application.
void signInWithEveryRight(data::Connection& db, const char* user = "ANA", const char* group = "G1");

// Runs the call under the script and checks that the script was followed to
// its end; a mismatch or a step left over fails the test with the transcript.
void runScripted(ScriptDriver& script, const std::function<void()>& call);
// The same for an exported procedure, found by its name.
void runProcedure(ScriptDriver& script, std::string_view procedure);

// A fresh folder under /tmp, short (a run's base file name holds 60
// characters), whose config/ holds the settings (XDG_CONFIG_HOME), and the
// module loaded; both undone by the destructor.
class ModuleScratch {
 public:
  explicit ModuleScratch(std::string_view prefix);
  ~ModuleScratch();
  ModuleScratch(const ModuleScratch&) = delete;
  ModuleScratch& operator=(const ModuleScratch&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  // The base name of a run's outputs in the folder: R.kwt, R001.wmf, R.pdf.
  std::string base() const { return (dir_ / "R").string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace qaru::testkit
