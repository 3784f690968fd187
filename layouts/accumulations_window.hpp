#pragma once
// The window of the accumulated payroll concepts reports (ZEBO:WINACU): the
// report kind, the concept grouping or the concept range, and the payroll and
// period block.
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& accumulationsWindow();

}  // namespace qaru::layouts
