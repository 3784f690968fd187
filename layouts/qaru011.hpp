#pragma once
// QARU011: the parameter window of the staff budget listing (ZEBO:WINPRESUPUESTO).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru011();

}  // namespace qaru::layouts
