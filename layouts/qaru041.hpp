#pragma once
// QARU041: the parameter window of the general personnel sheet (ZEBO:WINGENERAL).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru041();

}  // namespace qaru::layouts
