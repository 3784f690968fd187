/*
 * Hands out one process-wide clipboard: the pointer last installed, which stays the installer's to
 * keep alive, or the memory one.
 */
#include "framework/window/clipboard.hpp"

#include <atomic>

namespace qaru {

namespace {
MemoryClipboard& memoryClipboard() {
  static MemoryClipboard c;
  return c;
}
std::atomic<Clipboard*> installed{nullptr};
}  // namespace

Clipboard& clipboard() {
  Clipboard* c = installed.load();
  return c ? *c : memoryClipboard();
}

void setClipboard(Clipboard* c) {
  installed.store(c);
}

}  // namespace qaru
