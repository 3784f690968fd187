/*
 * Holds a single LibraryManagers for the whole process, created on first use; init and kill change
 * it, and the other functions read its current state.
 */
#include "platform/liquidation/liquidation_library.hpp"

#include "framework/window/library_managers.hpp"

namespace qaru::liquidation {
namespace {

LibraryManagers& state() {
  static LibraryManagers s;
  return s;
}

}  // namespace

void qateInit(ErrorManager* errors, IniManager* settings) {
  state().init(errors, settings);
}
void qateKill() {
  state().kill();
}

bool qateStarted() {
  return state().started;
}
ErrorManager* qateErrors() {
  return state().errors;
}
IniManager* qateIniManager() {
  return state().settings;
}

}  // namespace qaru::liquidation
