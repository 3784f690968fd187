#pragma once
// The words in which procedures, windows and their handlers tell each other
// how things stand.
//
// Level: what a handler or an Init answers. Benign goes on; Fatal ends Init
// or the event loop (a report's Init answers it to end a run before anything
// is shown); Notify says the event was handled and the rest of its handling
// is skipped.
//
// Request: what a caller asks of the procedure it calls, in GLOBALREQUEST.
// Response: how the called procedure ended, in GLOBALRESPONSE and as the
// answer of WindowManager::Run.
//
// The numbers are the suite's own: the globals hold them as they always did.
#include <cstdint>

namespace qaru {

enum class Level : int { Benign = 0, Fatal = 3, Notify = 5 };

enum class Request : std::uint8_t {
  None = 0,
  Change = 2,    // change the record in the buffer
  Select = 4,    // select a record: a lookup answers it in its table's buffer
  ViewOnly = 6,  // show, change nothing
};

enum class Response : std::uint8_t { None = 0, Completed = 1, Cancelled = 2 };

}  // namespace qaru
