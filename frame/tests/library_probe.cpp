// A shared library built as the module's own is (the frame linked whole, its
// load and unload hooks in), with a few plain entry points through which the
// test sees the state inside it.
#include "frame/module_entry.hpp"
#include "frame/module_objects.hpp"
#include "framework/runtime/procedure_table.hpp"

extern "C" {
int probeLoaded() {
  return qaru::moduleLoaded() ? 1 : 0;
}
int probeActiveIsModuleOwn() {
  return qaru::moduleLoaded() && qaru::activeErrors() == &qaru::moduleErrors() &&
                 qaru::activeIniManager() == &qaru::moduleIniManager()
             ? 1
             : 0;
}
int probeHasProcedure(const char* name) {
  return qaru::exportedProcedures().find(name) != nullptr ? 1 : 0;
}
}
