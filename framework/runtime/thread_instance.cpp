#include "framework/runtime/thread_instance.hpp"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <vector>

namespace qaru::detail {

namespace {
using Slots = std::unordered_map<std::uint64_t, std::shared_ptr<void>>;

// The map is reached through a plain pointer, which stays readable while the
// thread's other objects are destroyed; the owner below frees it at thread
// end and leaves the pointer empty, so a late lookup finds nothing instead of
// touching a destroyed map.
thread_local Slots* slots = nullptr;
thread_local bool slotsFinished = false;

struct SlotsOwner {
  ~SlotsOwner() {
    if (!slots) return;
    // Newest instances first, one at a time, so that a destructor that looks
    // up an older per-thread item still finds it.
    std::vector<std::uint64_t> ids;
    ids.reserve(slots->size());
    for (const auto& entry : *slots) ids.push_back(entry.first);
    std::sort(ids.rbegin(), ids.rend());
    for (std::uint64_t id : ids) clearThreadSlot(id);
    delete slots;
    slots = nullptr;
    slotsFinished = true;
  }
};
std::atomic<std::uint64_t> lastId{0};
}  // namespace

void* threadSlot(std::uint64_t id) {
  if (!slots) return nullptr;
  auto it = slots->find(id);
  return it == slots->end() ? nullptr : it->second.get();
}

bool setThreadSlot(std::uint64_t id, std::shared_ptr<void> value) {
  if (slotsFinished) return false;
  if (!slots) {
    // Passing this declaration makes the thread's owner, which frees the map
    // when the thread ends.
    static thread_local SlotsOwner owner;
    (void)owner;
    slots = new Slots;
  }
  (*slots)[id] = std::move(value);
  return true;
}

void clearThreadSlot(std::uint64_t id) {
  if (!slots) return;
  auto it = slots->find(id);
  if (it == slots->end()) return;
  std::shared_ptr<void> gone = std::move(it->second);
  slots->erase(it);
  gone.reset();  // destroyed after the map no longer lists it
}

std::uint64_t nextThreadInstanceId() {
  return ++lastId;
}

}  // namespace qaru::detail
