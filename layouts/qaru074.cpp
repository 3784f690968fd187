/*
 * Reuses the frame and detail line of the classified caps list, but takes name, raise, cycle and
 * monthly salary from the queue buffer. It adds no breaks, so the lines run on without groups.
 */
#include "layouts/qaru074.hpp"

#include "frame/module_queues.hpp"
#include "layouts/report_controls.hpp"
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::layouts {

using namespace report;

ReportLayout qaru074(const SalaryCapsLine& line) {
  // The getters keep this reference, so they show whichever record is in the buffer when a line
  // prints. The employee record must be moved along with it, since salaryCapsDetail still reads
  // the identity number and dates there.
  const QsalRecord& r = moduleQueues().qsal.buffer();
  ReportLayout l = salaryCapsLayout(line, [&r] { return Value(r.sal_m); }, "@n-13.2");
  l.details.push_back(salaryCapsDetail(line, {.name = [&r] { return Value(r.nombre.str()); },
                                              .raise = [&r] { return Value(r.aumento); },
                                              .cycle = [&r] { return Value(r.ciclo); },
                                              .cyclePicture = "@n-13.2",
                                              .monthly = [&r] { return Value(r.sal_m); },
                                              .monthlyPicture = "@n-13.2"}));
  return l;
}

}  // namespace qaru::layouts
