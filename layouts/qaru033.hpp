#pragma once
// QARU033: the overtime window (ZEBO:WINEXTRAS), "Horas Extras": the payroll
// and period block, "Informe" and "Cancelar".
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru033();

}  // namespace qaru::layouts
