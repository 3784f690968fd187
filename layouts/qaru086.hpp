#pragma once
// QARU086: the parameter window of the family compensation fund listing
// (ZEBO:WINCOMFAMA).
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru086();

}  // namespace qaru::layouts
