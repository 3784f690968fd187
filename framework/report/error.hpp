#pragma once
// The one exception type of the report layer: a bad layout, a page or output
// file that could not be written or read. Messages are for the user, in Spanish.
#include <string>

#include "framework/runtime/error.hpp"

namespace qaru::report {

class ReportError : public RuntimeError {
 public:
  explicit ReportError(const std::string& what) : RuntimeError(what) {}
};

}  // namespace qaru::report
