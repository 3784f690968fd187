/*
 * Checks values kept apart by thread: ThreadInstance gives each thread its own copy, made on first
 * use, and ThreadOnce lets an initialisation run once in each thread. The tests join a thread
 * before they read what it wrote, so plain locals such as seenInOther need no lock.
 */
#include "framework/runtime/thread_instance.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace qaru;

namespace {
// Counts how many copies exist, like a report's per-thread text file.
struct Tracked {
  // Atomic because copies are made and destroyed in other threads than the one that reads the
  // counts.
  static inline std::atomic<int> alive{0};
  static inline std::atomic<int> destroyed{0};
  int value = 0;
  Tracked() { ++alive; }
  ~Tracked() {
    --alive;
    ++destroyed;
  }
};
}  // namespace

TEST(ThreadInstance, EachThreadHasItsOwnCopy) {
  ThreadInstance<int> request;
  request.get() = 7;
  int seenInOther = -1;
  std::thread other([&] {
    seenInOther = request.get();
    request.get() = 2;
  });
  other.join();
  // The other thread starts from 0, not from the 7 set here, and its 2 does not reach this
  // thread's copy.
  EXPECT_EQ(seenInOther, 0);
  EXPECT_EQ(request.get(), 7);
}

TEST(ThreadInstance, CopiesAreMadeOnFirstUseAndDestroyedWithTheirThread) {
  ThreadInstance<Tracked> file;
  // The count is not set back between tests, so the checks compare against its value at the start.
  int before = Tracked::destroyed;
  std::thread user([&] {
    EXPECT_FALSE(file.made());
    file->value = 3;
    EXPECT_TRUE(file.made());
    EXPECT_EQ(Tracked::alive, 1);
  });
  user.join();
  EXPECT_EQ(Tracked::alive, 0);
  EXPECT_EQ(Tracked::destroyed, before + 1);
  std::thread idle([&] { EXPECT_EQ(file.find(), nullptr); });  // never made: nothing to destroy
  idle.join();
  EXPECT_EQ(Tracked::destroyed, before + 1);
  // Makes a copy for the main thread, which reset destroys at once: the second destruction after
  // before.
  file.get();
  file.reset();
  EXPECT_EQ(Tracked::destroyed, before + 2);
  EXPECT_FALSE(file.made());
}

TEST(ThreadInstance, AFactoryGivesTheStartValue) {
  ThreadInstance<std::string> name([] { return std::make_unique<std::string>("inicial"); });
  EXPECT_EQ(name.get(), "inicial");
}

TEST(ThreadInstance, AnInstanceInTheSamePlaceStartsFresh) {
  // Each round's slot may well take the same address as the last one, so a copy found by address
  // alone would still show 99.
  for (int round = 0; round < 3; ++round) {
    ThreadInstance<int> slot;
    EXPECT_EQ(slot.get(), 0) << round;
    slot.get() = 99;
  }
}

TEST(ThreadOnce, InitialisesOncePerThread) {
  ThreadOnce once;
  std::atomic<int> inits{0};
  auto call = [&] {
    // True only for the call that has to initialise; the state stays InProgress until end marks it
    // done for this thread.
    if (once.begin()) {
      ++inits;
      EXPECT_EQ(once.state(), ThreadOnce::State::InProgress);
      EXPECT_FALSE(once.begin());  // a nested call while initialising skips
      once.end();
    }
    EXPECT_TRUE(once.done());
  };
  call();
  call();
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      call();
      call();
    });
  }
  for (auto& t : threads) t.join();
  // The main thread and four others call twice each, but only the first call in each counts: 1 + 4
  // = 5.
  EXPECT_EQ(inits, 5);
}

// An exception puts the state back to NotStarted, so the next run tries again. The failed run
// makes attempts 1, the second makes it 2 and returns true, and the third skips its function and
// returns false.
TEST(ThreadOnce, AFailedInitialisationIsTriedAgain) {
  ThreadOnce once;
  int attempts = 0;
  EXPECT_THROW(once.run([&] {
    ++attempts;
    throw std::runtime_error("disco lleno");
  }),
               std::runtime_error);
  EXPECT_EQ(once.state(), ThreadOnce::State::NotStarted);
  EXPECT_TRUE(once.run([&] { ++attempts; }));
  EXPECT_FALSE(once.run([&] { ++attempts; }));
  EXPECT_EQ(attempts, 2);
}
