#pragma once
// The grouping-break procedures: for the record a grouped report is about to
// print, the chosen rows of GLO:QCL give the group's fields (GLO:CAMRPMTO),
// its key (GLO:RPMTO) and the description of the key's values (GLO:DESCPMTO).
// ZEBX:DISRMPTO serves the reports over employees (EMP, HSL, OGR buffers),
// ZEBO:DISRMPTO the cost-history reports (HCC and EMP buffers).
#include <string>
#include <string_view>
#include <vector>

namespace qaru::criteria {

// ZEBX:DISRMPTO and ZEBO:DISRMPTO, exported.
void zebxDisRmpto();
void zeboDisRmpto();

// The break key of a list of field names: with one field its value as it
// stands; with several, the values in order separated by ',' (a ',' or '\'
// inside a value preceded by '\'), so that two different value pairs never
// give one key. A date gives its day number, a number its value as text.
// Empty when a name is none of the tables' fields or the globals.
std::string breakKey(const std::vector<std::string>& fieldNames);

}  // namespace qaru::criteria
