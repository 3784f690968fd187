#pragma once
// Text from outside (a script line, a file name) repeated in a message that
// goes to a terminal: a control byte or a byte that is not UTF-8 would be
// taken by the terminal as a command (escape sequences), so each is shown
// as \xNN instead.
#include <string>
#include <string_view>

namespace qaru {

std::string printable(std::string_view text);

}  // namespace qaru
