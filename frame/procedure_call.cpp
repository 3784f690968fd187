/*
 * Runs registered procedures by name and answers through globalResponse. callLookup and the
 * actions from procedureCall both pass through callProcedure, so an unknown name ends alike for
 * them: Cancelled is stored before the message appears.
 */
#include "frame/procedure_call.hpp"

#include "frame/globals.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/window/message_box.hpp"

namespace qaru {

Response callProcedure(std::string_view procedure) {
  const ExportedProcedure* p = exportedProcedures().find(procedure);
  if (!p || !p->procedure) {
    requests().globalResponse = Response::Cancelled;
    message("El procedimiento " + std::string(procedure) + " no está disponible", "Atencion",
            MessageIcon::Exclamation);
    return Response::Cancelled;
  }
  p->procedure();
  return requests().globalResponse;
}

Response callLookup(std::string_view procedure) {
  requests().globalRequest = Request::Select;
  return callProcedure(procedure);
}

std::function<void()> procedureCall(std::string procedure) {
  // The closure owns the name and looks it up at each call.
  return [procedure = std::move(procedure)] { callProcedure(procedure); };
}

}  // namespace qaru
