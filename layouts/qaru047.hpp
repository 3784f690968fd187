#pragma once
// QARU047: ZEBO:WINBCO, "Información Bancaria".
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru047();

}  // namespace qaru::layouts
