/*
 * Runs the module's start and stop once each, guarded by two flags, and keeps the list of routines
 * to be told the error manager at start. A sink must be registered before qaruInit, since
 * registering it later does not call it. resetModuleEntryFlags, called by moduleLoad, lets both
 * entries work again but leaves the sinks registered.
 */
#include "frame/module_entry.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "frame/dictionary_library.hpp"
#include "frame/module_objects.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "frame/sibling_libraries.hpp"

namespace qaru {
namespace {

std::uint8_t gInitDone = 0;
std::uint8_t gKillDone = 0;

std::vector<TableErrorSink>& sinks() {
  static std::vector<TableErrorSink> list;
  return list;
}

}  // namespace

void qaruInit(ErrorManager* errors, IniManager* settings) {
  if (gInitDone) return;
  gInitDone = 1;
  if (errors) detail::setActiveErrors(errors);
  if (settings) detail::setActiveIniManager(settings);
  // Read after the adoption above, so it is the host's manager if one was given and otherwise the
  // one already active.
  setThreadTableErrors(activeErrors());
  for (TableErrorSink sink : sinks()) sink(activeErrors());
  initSiblingLibraries(errors, settings);
}

void qaruKill() {
  if (gKillDone) return;
  gKillDone = 1;
  killSiblingLibraries();
}

bool qaruInitDone() {
  return gInitDone != 0;
}
bool qaruKillDone() {
  return gKillDone != 0;
}

void registerTableErrorSink(TableErrorSink sink) {
  // A null or repeated sink is ignored, so each is called once per start.
  if (sink && std::find(sinks().begin(), sinks().end(), sink) == sinks().end()) {
    sinks().push_back(sink);
  }
}

void unregisterTableErrorSink(TableErrorSink sink) {
  std::erase(sinks(), sink);
}

void resetModuleEntryFlags() {
  gInitDone = 0;
  gKillDone = 0;
}

QARU_EXPORT_PROCEDURE("QARU:INIT", qaruInit);
QARU_EXPORT_PROCEDURE("QARU:KILL", qaruKill);

}  // namespace qaru
