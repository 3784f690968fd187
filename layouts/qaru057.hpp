#pragma once
// QARU057: the window of the cost-centre history (ZEBO:WINHCC): the
// presentation, the "Seleccionar Periodos" switch and, below it, the payroll
// and period block the switch shows.
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru057();

}  // namespace qaru::layouts
