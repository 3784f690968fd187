#include "frame/globals.hpp"

namespace qaru {

ModuleGlobals& glo() {
  static ModuleGlobals globals;
  return globals;
}

ServiceGlobals& kwd() {
  static ServiceGlobals globals;
  return globals;
}

RequestVariables& requests() {
  thread_local RequestVariables variables;
  return variables;
}

}  // namespace qaru
