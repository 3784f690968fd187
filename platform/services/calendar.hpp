#pragma once
// O_CALENDAR: a calendar opened on a date (a day number; 0 opens on today).
// The answer is the date chosen with "Aceptar", or the given date unchanged
// when the user gives up.
#include "framework/runtime/date.hpp"

namespace qaru::services {

Date runCalendar(Date start);

inline constexpr const char* kCalendarProcedure = "Kwd:Calendario";

}  // namespace qaru::services
