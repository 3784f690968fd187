#pragma once
// The exception of the window layer: a program fault in the use of a window
// (a control name that does not exist, no driver to show a window) or a
// script that does not match what the windows do.
#include <string>

#include "framework/runtime/error.hpp"
#include "framework/runtime/printable.hpp"

namespace qaru {

class WindowError : public RuntimeError {
 public:
  explicit WindowError(const std::string& what) : RuntimeError(what) {}
};

// Thrown by the script driver; the text names the script line, the step and
// what happened instead. What it repeats of the script is shown, never sent
// raw: a control byte of a bad step would reach the terminal as a command.
class ScriptError : public WindowError {
 public:
  explicit ScriptError(const std::string& what) : WindowError(printable(what)) {}
};

}  // namespace qaru
