#pragma once
// The bands the personnel status layouts share: the group footer with the
// group's head count and the employee count of a page footer.
#include <string>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// "TOTAL DE EMPLEADOS POR", the group value and its head count.
report::Band statusGroupFooter(int x, int countX);
// The head count of the employees printed so far.
report::Control statusRunningCount(int x, int y, std::string picture);
// The classification break every personnel status layout has.
report::Break statusGroupBreak(int x, int countX);

}  // namespace qaru::layouts
