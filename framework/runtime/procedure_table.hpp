#pragma once
// The exported procedures of the module and of the suite libraries beside it,
// by their suite names ("QARU:INIT", "ZEBO:WININFCOL", "RB5:SLCEMP"),
// looked up without regard to letter case. The host, the headless runner, the
// module's windows and the tests find every procedure here.
//
// Each procedure's own source file registers it:
//   QARU_EXPORT_PROCEDURE("ZEBO:WININFCOL", zeboWinInfCol);
// Registration runs during static initialisation, so the table is a
// function-local static that exists before the first registrar needs it. An
// object file that only registers is dropped by the linker from a static
// archive unless the archive is linked whole: the shared library does so.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qaru {

class ErrorManager;
class IniManager;

using Procedure = void (*)();
// QARU:INIT alone takes arguments: the host's error and settings managers.
using InitProcedure = void (*)(ErrorManager*, IniManager*);

struct ExportedProcedure {
  std::string name;  // as registered: "ZEBO:WININFCOL"
  Procedure procedure = nullptr;
  InitProcedure initProcedure = nullptr;  // set for QARU:INIT only
};

class ProcedureTable {
 public:
  // False, and the table unchanged, when the name is taken or empty.
  bool add(std::string_view name, Procedure procedure);
  bool addInit(std::string_view name, InitProcedure procedure);
  const ExportedProcedure* find(std::string_view name) const;
  // In alphabetical order of the upper-cased names.
  std::vector<const ExportedProcedure*> all() const;
  std::size_t size() const { return entries_.size(); }

 private:
  bool insert(ExportedProcedure entry);
  std::map<std::string, ExportedProcedure> entries_;  // by upper-cased name
};

ProcedureTable& procedureRegistry();
inline const ProcedureTable& exportedProcedures() {
  return procedureRegistry();
}

struct ProcedureRegistrar {
  ProcedureRegistrar(std::string_view name, Procedure procedure) {
    procedureRegistry().add(name, procedure);
  }
  ProcedureRegistrar(std::string_view name, InitProcedure procedure) {
    procedureRegistry().addInit(name, procedure);
  }
};

}  // namespace qaru

#define QARU_PROCEDURE_CONCAT2(a, b) a##b
#define QARU_PROCEDURE_CONCAT(a, b) QARU_PROCEDURE_CONCAT2(a, b)
#define QARU_EXPORT_PROCEDURE(name, function)                                                    \
  static const ::qaru::ProcedureRegistrar QARU_PROCEDURE_CONCAT(procedureRegistrar_, __LINE__) { \
    name, function                                                                               \
  }
