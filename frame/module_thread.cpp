#include "frame/module_thread.hpp"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace qaru {
namespace {

struct CleanupList {
  std::mutex mutex;  // threads end in any order, also while a unit registers
  std::vector<ThreadFileCleanup> routines;
};

CleanupList& cleanups() {
  static CleanupList list;
  return list;
}

void runCleanups() {
  std::vector<ThreadFileCleanup> routines;
  {
    std::lock_guard lock(cleanups().mutex);
    routines = cleanups().routines;
  }
  for (ThreadFileCleanup routine : routines) routine();
}

// Made on a thread's first use of the module; its end is the thread's detach.
class ThreadAttachment {
 public:
  ~ThreadAttachment() {
    if (status_) runCleanups();
  }
  const std::shared_ptr<ErrorStatus>& status() {
    if (!status_) status_ = std::make_shared<ErrorStatus>();
    return status_;
  }
  bool attached() const { return status_ != nullptr; }
  void detach() {
    if (!status_) return;
    runCleanups();
    status_.reset();
  }

 private:
  std::shared_ptr<ErrorStatus> status_;
};

ThreadAttachment& attachment() {
  thread_local ThreadAttachment threadAttachment;
  return threadAttachment;
}

}  // namespace

ErrorStatus& threadErrorStatus() { return *attachment().status(); }

std::shared_ptr<ErrorStatus> sharedThreadErrorStatus() { return attachment().status(); }

void attachThread() { attachment().status(); }

bool threadAttached() { return attachment().attached(); }

void registerThreadFileCleanup(ThreadFileCleanup routine) {
  if (!routine) return;
  std::lock_guard lock(cleanups().mutex);
  std::vector<ThreadFileCleanup>& routines = cleanups().routines;
  if (std::find(routines.begin(), routines.end(), routine) == routines.end()) {
    routines.push_back(routine);
  }
}

void detachThread() { attachment().detach(); }

}  // namespace qaru
