#pragma once
// Every lookup the sibling libraries export to this module, by its exported
// name: the table it browses, the key it is ordered by, its columns.
#include <string_view>
#include <vector>

#include "platform/lookups/lookup_browse.hpp"

namespace qaru::lookups {

// In the order the libraries list them.
const std::vector<LookupDef>& lookupCatalogue();
// By exported name in any letter case ("pelis:brwofi"); nullptr for another name.
const LookupDef* findLookup(std::string_view procedure);
// Runs the lookup of that name (runLookup); RuntimeError for an unknown name.
Response runLookupNamed(std::string_view procedure);

}  // namespace qaru::lookups
