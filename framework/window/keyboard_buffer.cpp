#include "framework/window/keyboard_buffer.hpp"

#include <deque>

namespace qaru::keyboard {
namespace {
// Per thread: the windows of a thread share one keyboard, as they share the
// manager on top (WindowManager::current()).
std::deque<int>& buffer() {
  thread_local std::deque<int> keys;
  return keys;
}
}  // namespace

void push(int key) {
  buffer().push_back(key);
}

std::optional<int> take() {
  std::deque<int>& keys = buffer();
  if (keys.empty()) return std::nullopt;
  int key = keys.front();
  keys.pop_front();
  return key;
}

void clear() {
  buffer().clear();
}

}  // namespace qaru::keyboard
