#pragma once
// RecordVisibilityCheck: whether the user who runs the report may see the
// record in hand, asked of the payroll-liquidation library (O_VERSELFSV)
// with the record's keys. A refused record leaves no trace in the run: not
// printed, counted, summed, exported nor written to the ".kwt".
//
// The keys go to the library as the call's arguments, made afresh for each
// record, and never through a process-wide group that two runs could share.
//
//   decl.recordSteps = {employeeVisibility()};                 // employee rows
//   recordVisible(acu.empleado, acu.concepto, 0, 1)            // accumulation rows
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qaru::reports {

// The check for the current user (KWD:USUARIO): the first key the employee
// code, the third the concept code of an accumulation row; kind and
// byConcept the caller's two constants.
bool recordVisible(std::string_view employee, std::string_view conceptCode = {},
                   std::uint8_t kind = 0, std::uint8_t byConcept = 0);

// The record step of the reports that print employee rows: the employee of
// the EMP buffer, or the one `employee` gives.
std::function<bool()> employeeVisibility(std::function<std::string()> employee = {});

}  // namespace qaru::reports
