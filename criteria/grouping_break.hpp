#pragma once
// The grouping-break procedures: for the record a grouped report is about to
// print, the chosen rows of GLO:QCL give the group's fields (GLO:CAMRPMTO),
// its key (GLO:RPMTO) and the description of the key's values (GLO:DESCPMTO).
// ZEBX:DISRMPTO serves the reports over employees (EMP, HSL, OGR buffers),
// ZEBO:DISRMPTO the cost-history reports (HCC and EMP buffers).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qaru::criteria {

// ZEBX:DISRMPTO and ZEBO:DISRMPTO, exported.
void zebxDisRmpto();
void zeboDisRmpto();

// The group texts as the break leaves them with no row chosen: no field, no
// value, no description (one group), and GLO:STRING99 "Definida". What a
// report run without classification prints, whatever rows the queue holds.
void startGroupTexts();

// ZEBX:DISRMPTO for the records of one run, which calls apply() for each:
// the same texts and the same buffers, without working out again for every
// record what stays the same. While one key-read memory is open (the run
// writes nothing) and the rows of GLO:QCL stand, the chosen rows, their
// describers and the key's fields are kept, the structure variable is read
// once, and a code table is read again only when the record's codes differ
// from the previous record's. Outside such a memory every call starts afresh.
class EmployeeGroupBreak {
 public:
  EmployeeGroupBreak();
  ~EmployeeGroupBreak();
  EmployeeGroupBreak(const EmployeeGroupBreak&) = delete;
  EmployeeGroupBreak& operator=(const EmployeeGroupBreak&) = delete;

  void apply();
  // Forgets what was kept: a new run starts from the tables.
  void reset();

 private:
  struct Plan;
  Plan& plan(bool& fresh);
  std::unique_ptr<Plan> plan_;
};

// The break key of a list of field names: with one field its value as it
// stands; with several, the values in order separated by ',' (a ',' or '\'
// inside a value preceded by '\'), so that two different value pairs never
// give one key. A date gives its day number, a number its value as text.
// Empty when a name is none of the tables' fields or the globals.
std::string breakKey(const std::vector<std::string>& fieldNames);

}  // namespace qaru::criteria
