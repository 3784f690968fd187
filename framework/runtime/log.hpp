#pragma once
// The program's log: what a person need not be stopped for but an
// administrator may want to read later (a setting that could not be saved,
// a page count that could not be recorded, a library's own words behind a
// message). Lines go to the standard error output, where the desktop
// session or the calling script keeps them.
#include <functional>
#include <string>

namespace qaru::log {

// One line "QARU aviso: text".
void warning(const std::string& text);

// Where the lines go instead of the standard error output (tests read them);
// an empty function sets the standard error output back. Returns the one before.
using Sink = std::function<void(const std::string& line)>;
Sink setSink(Sink sink);

}  // namespace qaru::log
