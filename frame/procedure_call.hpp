#pragma once
// Calls an exported procedure of this module or of a sibling library by its
// name: the procedure runs modally on this thread and its GLOBALRESPONSE
// answers. A name that nobody registered opens nothing: the user is told, and
// the answer is cancelled (2).
#include <functional>
#include <string>
#include <string_view>

#include "framework/window/status.hpp"

namespace qaru {

Response callProcedure(std::string_view procedure);
// As a window opens a lookup: GLOBALREQUEST := 4 (select a record) first.
Response callLookup(std::string_view procedure);
// The call as a window's action, for the procedure tables of the windows.
std::function<void()> procedureCall(std::string procedure);

}  // namespace qaru
