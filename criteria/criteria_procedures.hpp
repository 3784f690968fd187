#pragma once
// The exported procedures of the criteria, each registered under its name by
// its own source file. A program that links the criteria from a static
// archive names them here so that their registrations are linked in.
#include <span>

#include "framework/runtime/procedure_table.hpp"

namespace qaru::criteria {

std::span<const Procedure> criteriaProcedures();

}  // namespace qaru::criteria
