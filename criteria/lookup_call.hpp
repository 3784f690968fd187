#pragma once
// Calls an exported procedure of this module or of a sibling library by its
// name, as a range form opens a lookup: GLOBALREQUEST := 4 (select a record),
// the procedure runs modally on this thread, and its GLOBALRESPONSE answers.
// A name that nobody registered opens nothing and answers cancelled (2).
#include <string_view>

namespace qaru::criteria {

int callLookup(std::string_view procedure);
// The same without touching GLOBALREQUEST: the module's pick lists need no request.
int callProcedure(std::string_view procedure);

}  // namespace qaru::criteria
