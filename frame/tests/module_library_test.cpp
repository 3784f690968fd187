// Loading the module as a shared library runs its load hook, and unloading
// it runs the unload hook without trouble.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// Opens the library when constructed and closes it when destroyed. RTLD_NOW makes a missing symbol
// fail at opening and not at a later call; RTLD_LOCAL keeps its symbols from serving libraries
// loaded afterwards.
struct Library {
  void* handle = dlopen(FRAME_LIBRARY_PROBE, RTLD_NOW | RTLD_LOCAL);
  ~Library() {
    if (handle) dlclose(handle);
  }
  template <class F>
  F* entry(const char* name) {
    // Gives null for an unknown name, so callers check the pointer before they call it.
    return reinterpret_cast<F*>(dlsym(handle, name));
  }
};

TEST(ModuleLibrary, LoadingSetsTheModuleUpAndRegistersItsEntries) {
  Library library;
  ASSERT_NE(library.handle, nullptr) << dlerror();
  auto loaded = library.entry<int()>("probeLoaded");
  auto ownManagers = library.entry<int()>("probeActiveIsModuleOwn");
  auto hasProcedure = library.entry<int(const char*)>("probeHasProcedure");
  ASSERT_TRUE(loaded && ownManagers && hasProcedure);
  EXPECT_EQ(loaded(), 1);
  EXPECT_EQ(ownManagers(), 1);
  EXPECT_EQ(hasProcedure("qaru:init"), 1);
  EXPECT_EQ(hasProcedure("QARU:KILL"), 1);
}

// The library is closed at the end of each pass, so the second pass opens it after an unload.
TEST(ModuleLibrary, UnloadRunsCleanlyAndReloadWorks) {
  for (int i = 0; i < 2; ++i) {
    Library library;
    ASSERT_NE(library.handle, nullptr) << dlerror();
    auto loaded = library.entry<int()>("probeLoaded");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded(), 1);
  }
}

}  // namespace
