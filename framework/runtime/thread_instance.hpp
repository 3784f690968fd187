#pragma once
// Things that exist once per thread: record buffers and table managers, the
// request variables GLOBALREQUEST and GLOBALRESPONSE, each report's text
// file and view. A ThreadInstance<T> hands every thread its own T, made on
// the thread's first use and destroyed when the thread ends, so a report's
// clean-up (closing its file, its view) is the destructor of what it made,
// and runs only on threads that made one.
//
// ThreadOnce is the per-thread once-flag around such a first use:
//   if (once.begin()) { ...make this thread's copies...; once.end(); }
// begin() answers true only to the first caller on a thread and marks the
// flag in progress; end() marks it done; later calls skip. A caller that
// fails half-way calls abandon() (or uses run()) so the next call retries.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "framework/runtime/error.hpp"

namespace qaru {

namespace detail {
// Slots of this thread, keyed by the owning instance's serial number (never
// by address: an instance may die and another take its place).
void* threadSlot(std::uint64_t id);
// False once the thread has begun to end: nothing more is kept for it.
bool setThreadSlot(std::uint64_t id, std::shared_ptr<void> value);
void clearThreadSlot(std::uint64_t id);
std::uint64_t nextThreadInstanceId();
}  // namespace detail

template <class T>
class ThreadInstance {
 public:
  using Factory = std::function<std::unique_ptr<T>()>;

  ThreadInstance() : ThreadInstance([] { return std::make_unique<T>(); }) {}
  explicit ThreadInstance(Factory factory)
      : id_(detail::nextThreadInstanceId()), factory_(std::move(factory)) {}
  ThreadInstance(const ThreadInstance&) = delete;
  ThreadInstance& operator=(const ThreadInstance&) = delete;
  // Copies that other threads made go when those threads end.
  ~ThreadInstance() { detail::clearThreadSlot(id_); }

  // This thread's copy, made now if the thread has none.
  T& get() {
    if (T* existing = find()) return *existing;
    std::shared_ptr<T> made(factory_());
    T* raw = made.get();
    if (!detail::setThreadSlot(id_, std::move(made))) {
      throw RuntimeError("El hilo ya está terminando: no se crean datos nuevos para él");
    }
    return *raw;
  }
  T& operator*() { return get(); }
  T* operator->() { return &get(); }
  // This thread's copy, or nullptr when it has not made one.
  T* find() const { return static_cast<T*>(detail::threadSlot(id_)); }
  bool made() const { return find() != nullptr; }
  // Destroys this thread's copy now; the next get() makes a fresh one.
  void reset() { detail::clearThreadSlot(id_); }

 private:
  std::uint64_t id_;
  Factory factory_;
};

class ThreadOnce {
 public:
  enum class State { NotStarted, InProgress, Done };

  // True when the calling thread is to initialise now: the flag was not
  // started on this thread, and is now in progress. False when it is done,
  // or already in progress (a nested call during the initialisation).
  bool begin() {
    State& s = state_.get();
    if (s != State::NotStarted) return false;
    s = State::InProgress;
    return true;
  }
  void end() { state_.get() = State::Done; }
  // Back to not started after a failed initialisation.
  void abandon() { state_.get() = State::NotStarted; }
  State state() const {
    const State* s = state_.find();
    return s ? *s : State::NotStarted;
  }
  bool done() const { return state() == State::Done; }

  // begin(), init(), end(); an exception from init abandons and propagates.
  template <class F>
  bool run(F&& init) {
    if (!begin()) return false;
    try {
      std::forward<F>(init)();
    } catch (...) {
      abandon();
      throw;
    }
    end();
    return true;
  }

 private:
  ThreadInstance<State> state_{[] { return std::make_unique<State>(State::NotStarted); }};
};

}  // namespace qaru
