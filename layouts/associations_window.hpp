#pragma once
// The parameter window of the personnel-by-association reports (ZEBO:WINASOEP).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& associationsWindow();

}  // namespace qaru::layouts
