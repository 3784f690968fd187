#pragma once
// What each thread that runs module code has of its own: an error status,
// made when the thread first enters the module and destroyed when it ends,
// and the per-thread files and views of the reports, which the units release
// through their cleanup routines when the thread ends.
#include <memory>

#include "frame/framework_objects.hpp"

namespace qaru {

// The calling thread's error status; attaches the thread on first use.
ErrorStatus& threadErrorStatus();
// The same object, shared: whoever keeps it (the module's error manager keeps
// the loading thread's) keeps it alive after the thread has ended.
std::shared_ptr<ErrorStatus> sharedThreadErrorStatus();
// Attaches the calling thread if it has not entered the module yet.
void attachThread();
bool threadAttached();

// A unit that keeps data per thread (a report's text file and view) registers
// one routine; when a thread ends, every routine runs on that thread, in
// registration order, and releases what that thread made (and only that).
// A unit's per-thread data is best held through a trivially destructible
// thread_local (a plain pointer), which its routine deletes.
using ThreadFileCleanup = void (*)();
void registerThreadFileCleanup(ThreadFileCleanup routine);

// Runs the calling thread's detach now: the cleanup routines and the error
// status's end. The thread attaches again on its next use. For tests and for
// a host that reuses a thread.
void detachThread();

}  // namespace qaru
