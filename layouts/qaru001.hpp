#pragma once
// QARU001: the parameter window of the columnar reports (ZEBO:WININFCOL).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru001();

}  // namespace qaru::layouts
