#pragma once
// QARU068: the personnel status window (ZEBO:WINPERACT).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru068();

}  // namespace qaru::layouts
