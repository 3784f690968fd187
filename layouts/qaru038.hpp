#pragma once
// QARU038: the parameter window of the severance reports (ZEBO:WINCES).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru038();

}  // namespace qaru::layouts
