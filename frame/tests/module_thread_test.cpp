#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "frame/module_thread.hpp"

using namespace qaru;

namespace {

// A unit's per-thread file, as a report keeps it.
struct ThreadFile {
  static inline std::atomic<int> closed{0};
  ~ThreadFile() { ++closed; }
};
thread_local ThreadFile* tFile = nullptr;
void releaseThreadFile() {
  delete tFile;
  tFile = nullptr;
}

TEST(ModuleThread, EachThreadHasItsOwnErrorStatus) {
  ErrorStatus* mine = &threadErrorStatus();
  ErrorStatus* other = nullptr;
  std::thread([&other] { other = &threadErrorStatus(); }).join();
  EXPECT_NE(mine, other);
  EXPECT_EQ(mine, &threadErrorStatus());
}

TEST(ModuleThread, ThreadEndReleasesOnlyWhatThatThreadMade) {
  registerThreadFileCleanup(releaseThreadFile);
  ThreadFile::closed = 0;
  std::thread([] {
    attachThread();
    tFile = new ThreadFile;
  }).join();
  EXPECT_EQ(ThreadFile::closed, 1);
  std::thread([] { attachThread(); }).join();  // made nothing, releases nothing
  EXPECT_EQ(ThreadFile::closed, 1);
}

TEST(ModuleThread, DetachRunsCleanupsAndTheThreadAttachesAgain) {
  registerThreadFileCleanup(releaseThreadFile);
  ThreadFile::closed = 0;
  attachThread();
  tFile = new ThreadFile;
  detachThread();
  EXPECT_FALSE(threadAttached());
  EXPECT_EQ(tFile, nullptr);
  EXPECT_GE(ThreadFile::closed, 1);
  threadErrorStatus();
  EXPECT_TRUE(threadAttached());
}

}  // namespace

#include "frame/module_objects.hpp"

namespace {

TEST(ModuleThread, LoadingThreadStatusOutlivesTheThread) {
  std::weak_ptr<ErrorStatus> loadingStatus;
  std::thread([&loadingStatus] {
    moduleLoad();
    loadingStatus = sharedThreadErrorStatus();
  }).join();
  ASSERT_FALSE(loadingStatus.expired());
  EXPECT_EQ(moduleErrors().status(), loadingStatus.lock().get());
  moduleUnload();
  EXPECT_TRUE(loadingStatus.expired());
}

}  // namespace
