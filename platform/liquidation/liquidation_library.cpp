#include "platform/liquidation/liquidation_library.hpp"

namespace qaru::liquidation {
namespace {

struct Started {
  bool started = false;
  ErrorManager* errors = nullptr;
  IniManager* settings = nullptr;
};

Started& state() {
  static Started s;
  return s;
}

}  // namespace

void qateInit(ErrorManager* errors, IniManager* settings) {
  state() = {true, errors, settings};
}
void qateKill() {
  state() = {};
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
