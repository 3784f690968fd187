/*
 * Runs an exported procedure found by name and returns what it leaves in the shared
 * globalResponse, since the procedure itself takes no arguments and returns nothing.
 */
#include "criteria/lookup_call.hpp"

#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"

namespace qaru::criteria {

int callProcedure(std::string_view procedure) {
  const ExportedProcedure* p = exportedProcedures().find(procedure);
  if (!p || !p->procedure) {
    requests().globalResponse = 2;
    return 2;
  }
  p->procedure();
  return requests().globalResponse;
}

int callLookup(std::string_view procedure) {
  requests().globalRequest = 4;
  return callProcedure(procedure);
}

}  // namespace qaru::criteria
