/*
 * Writes each warning as one prefixed line to the installed sink or, without one, to standard
 * error, under a mutex shared with setSink.
 */
#include "framework/runtime/log.hpp"

#include <cstdio>
#include <mutex>

namespace qaru::log {

namespace {
std::mutex& lock() {
  static std::mutex m;
  return m;
}
Sink& sink() {
  static Sink s;
  return s;
}
}  // namespace

void warning(const std::string& text) {
  const std::string line = "QARU aviso: " + text;
  std::lock_guard<std::mutex> guard(lock());
  if (sink()) {
    // Runs under the lock, so a sink must not call warning or setSink.
    sink()(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

Sink setSink(Sink s) {
  std::lock_guard<std::mutex> guard(lock());
  Sink before = std::move(sink());
  sink() = std::move(s);
  return before;
}

}  // namespace qaru::log
