#pragma once
// QARU016: the parameter window of the increases and bonuses reports (ZEBO:WINAUMBON).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru016();

}  // namespace qaru::layouts
