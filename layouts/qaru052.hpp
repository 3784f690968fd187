#pragma once
// QARU052: the parameter window of the pension projection (ZEBO:WINPROYECCION).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru052();

}  // namespace qaru::layouts
