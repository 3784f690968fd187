#pragma once
// VERDTR: the organisation-structure levels of the suite, defined in DTR.
#include <cstdint>
#include <string>
#include <string_view>

namespace qaru::liquidation {

// The level's name for a classification label ("Ubicacion", "Sucursal"),
// with the level's DTR row left in this thread's DTR buffer; empty, and the
// buffer cleared, when the label is no level of the structure. A label is
// found in any letter case. A level whose
// row carries no name answers its label. The flag is kept for the suite's
// other callers and changes nothing here.
std::string verDtr(std::string_view levelLabel, std::uint8_t flag = 0);

}  // namespace qaru::liquidation
