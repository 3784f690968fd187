/*
 * Keeps one ErrorStatus per thread behind a shared_ptr in a ThreadInstance, so detachThread drops
 * only the thread's own reference and a holder from sharedThreadErrorStatus still has a live
 * object.
 */
#include "frame/module_thread.hpp"

#include "framework/runtime/thread_instance.hpp"

namespace qaru {
namespace {

using SharedStatus = std::shared_ptr<ErrorStatus>;

ThreadInstance<SharedStatus>& statuses() {
  static ThreadInstance<SharedStatus> instance(
      [] { return std::make_unique<SharedStatus>(std::make_shared<ErrorStatus>()); });
  return instance;
}

}  // namespace

ErrorStatus& threadErrorStatus() {
  return **statuses();
}

std::shared_ptr<ErrorStatus> sharedThreadErrorStatus() {
  return *statuses();
}

void attachThread() {
  statuses().get();
}

bool threadAttached() {
  return statuses().made();
}

void detachThread() {
  statuses().reset();
}

}  // namespace qaru
