/*
 * Checks how long the error status of a thread lives: it is made on first use, and ends with a
 * detach or with the thread unless the loaded module still holds it. Weak pointers watch the
 * status without keeping it alive.
 */
#include "frame/module_thread.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "frame/module_objects.hpp"

using namespace qaru;

namespace {

TEST(ModuleThread, EachThreadHasItsOwnErrorStatus) {
  ErrorStatus* mine = &threadErrorStatus();
  ErrorStatus* other = nullptr;
  std::thread([&other] { other = &threadErrorStatus(); }).join();
  // Only the addresses are compared; the other status has ended with its thread.
  EXPECT_NE(mine, other);
  EXPECT_EQ(mine, &threadErrorStatus());
}

TEST(ModuleThread, DetachEndsTheStatusAndTheThreadAttachesAgain) {
  std::weak_ptr<ErrorStatus> first = sharedThreadErrorStatus();
  EXPECT_TRUE(threadAttached());
  detachThread();
  EXPECT_FALSE(threadAttached());
  EXPECT_TRUE(first.expired());
  threadErrorStatus();
  EXPECT_TRUE(threadAttached());
}

TEST(ModuleThread, ThreadEndDestroysItsStatus) {
  std::weak_ptr<ErrorStatus> status;
  std::thread([&status] { status = sharedThreadErrorStatus(); }).join();
  EXPECT_TRUE(status.expired());
}

// The module shares ownership of the loading thread's status, so its error manager still has a
// valid one after that thread has ended, until the unload.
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
