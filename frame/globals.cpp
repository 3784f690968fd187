#include "frame/globals.hpp"

#include "framework/runtime/thread_instance.hpp"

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
  static ThreadInstance<RequestVariables> variables;
  return variables.get();
}

}  // namespace qaru
