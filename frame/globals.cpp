/*
 * Holds the one ModuleGlobals object, made on the first call.
 */
#include "frame/globals.hpp"

namespace qaru {

ModuleGlobals& glo() {
  static ModuleGlobals globals;
  return globals;
}

}  // namespace qaru
