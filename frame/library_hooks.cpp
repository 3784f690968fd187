// Linked into the module's shared library only: the library's load and
// unload hooks. The runtime's own start-up has run by the time the static
// object is made; its end runs when the library is unloaded (or the process
// exits), after every other object of the library that was made later.
#include "frame/module_objects.hpp"

namespace qaru {
namespace {

struct ModuleLibraryHooks {
  ModuleLibraryHooks() { moduleLoad(); }
  ~ModuleLibraryHooks() { moduleUnload(); }
};

const ModuleLibraryHooks hooks;

}  // namespace
}  // namespace qaru
