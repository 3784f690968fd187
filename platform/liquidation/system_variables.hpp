#pragma once
// LEERVSV: the system variables of the suite, kept by name in VSV.
#include <cstdint>
#include <string>
#include <string_view>

namespace qaru::liquidation {

// The value (clipped) of the system variable `name`, found by its exact
// name or else by the name in any letter case. A variable that VSV does not
// hold answers `defaultValue`; nothing is written to the table. The flag,
// description, type and the two optional texts only describe the variable
// to whoever keeps VSV; the answer does not depend on them.
std::string leerVsv(std::string_view name, std::uint8_t flag, std::string_view description,
                    std::string_view type, std::string_view defaultValue,
                    std::string_view extra1 = {}, std::string_view extra2 = {});

}  // namespace qaru::liquidation
