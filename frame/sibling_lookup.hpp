#pragma once
// How a window uses a lookup procedure (of a sibling library or of the
// module): the looked-up table's buffer may be primed with the value to find,
// GLOBALREQUEST := 4 (select a record), the procedure runs modally, and on
// GLOBALRESPONSE 1 the chosen row stands in the table's buffer, from which
// the caller copies the key.
#include <functional>
#include <optional>
#include <string_view>

#include "framework/runtime/value.hpp"
#include "framework/window/window_manager.hpp"

namespace qaru {

struct LookupFieldDef;

// Runs the lookup with Request::Select; answers the key field of the row chosen,
// nullopt when nothing was chosen.
std::optional<Value> siblingLookup(const std::function<void()>& lookup, std::string_view table,
                                   std::string_view key);

// The first field of the table's key, as the table's buffer holds it now.
Value keyFieldValue(std::string_view table, std::string_view key);
// Clears the buffer and puts the value into the key's first field (cut to its width).
void primeKeyField(std::string_view table, std::string_view key, const Value& value);

// The lookup-field pattern of TakeAccepted for one accepted control. The
// entry accepted: a non-empty (or required) code is read by the key; a miss
// runs the window's lookup `number` with Request::Select: a choice replaces the
// code, otherwise the entry gets the focus again and the answer is Notify (the
// handling of the event ends). The "..." button: the window's controls are
// stored, the lookup runs and a choice replaces the code. The window is
// refreshed after. nullopt: the control is not this field's.
std::optional<Level> takeLookupField(WindowManager& manager, const LookupFieldDef& field);

}  // namespace qaru
