#pragma once
// The active staff layouts' one design: the general listing shows the
// seniority date where the vacation listing shows the last vacation year.
#include "layouts/personnel_status.hpp"

namespace qaru::layouts {

struct ActiveStaffVariant {
  const char* title;
  const char* reference;
  const char* dateHeading;
  report::Control dateColumn;  // the detail's fifth column
};

report::ReportLayout activeStaffLayout(const ActiveStaffLine& line, ActiveStaffVariant variant);

}  // namespace qaru::layouts
