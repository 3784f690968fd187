#pragma once
// How the report layer shows a value under a display picture.
#include <string>
#include <string_view>

#include "framework/runtime/value.hpp"

namespace qaru::report {

// The value under the picture (the plain text when the picture is empty).
std::string formatValue(std::string_view picture, const Value& value);

}  // namespace qaru::report
