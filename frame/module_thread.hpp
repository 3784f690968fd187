#pragma once
// What each thread that runs module code has of its own: an error status,
// made when the thread first enters the module and destroyed when it ends.
// A unit's other per-thread data (a report's text file and view) lives in a
// ThreadInstance of the runtime, whose destructor is that unit's clean-up at
// the end of a thread and runs only on threads that made one.
#include <memory>

#include "framework/window/error_manager.hpp"

namespace qaru {

// The calling thread's error status; attaches the thread on first use.
ErrorStatus& threadErrorStatus();
// The same object, shared: whoever keeps it (the module's error manager keeps
// the loading thread's) keeps it alive after the thread has ended.
std::shared_ptr<ErrorStatus> sharedThreadErrorStatus();
// Attaches the calling thread if it has not entered the module yet.
void attachThread();
bool threadAttached();
// The calling thread's detach now; it attaches again on its next use. For
// tests and for a host that reuses a thread.
void detachThread();

}  // namespace qaru
