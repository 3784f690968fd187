#pragma once
// QARU061: the parameter window of the employees' address labels (ZEBO:WINLABEL).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru061();

}  // namespace qaru::layouts
