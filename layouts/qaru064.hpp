#pragma once
// QARU064: the parameter window of the collective agreement's signature
// sheet (ZEBO:WINPACTCOLEC).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru064();

}  // namespace qaru::layouts
