#pragma once
// How controls show a value by their picture and read typed text back:
// @s (text of n characters), @n (numbers: @n3, @n015.2, @n-12.2) and
// @d6 / @d17 (dates dd/mm/yyyy). A missing or other picture shows the value
// as it is.
#include <string>
#include <string_view>

#include "framework/runtime/value.hpp"

namespace qaru {

std::string formatForControl(const Value& v, std::string_view picture);
// Typed text to the value the bound variable receives.
Value parseFromControl(std::string_view text, std::string_view picture);

}  // namespace qaru
