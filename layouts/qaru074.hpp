#pragma once
// QARU074: the salary caps list without classification (ZEBO:RPTTOPESALND):
// the employees sorted by monthly salary, one line each with its number in
// that order (from the buffer of the caps list QSAL), and the running head
// count and average at the foot of every page. No groups.
#include "layouts/qaru073.hpp"

namespace qaru::layouts {

report::ReportLayout qaru074(const SalaryCapsLine& line);

}  // namespace qaru::layouts
