/*
 * Turns a procedure name into its document name and asks oTraertf to show it, passing the original
 * name with its colons as well; a blank name stops before that call.
 */
#include "frame/procedure_help.hpp"

#include "framework/runtime/text.hpp"
#include "platform/services/service_globals.hpp"
#include "platform/services/system_services.hpp"

namespace qaru {

std::string helpDocumentName(std::string_view procedure) {
  std::string document(procedure);
  for (char& c : document)
    if (c == ':') c = '_';
  return document;
}

void showProcedureHelp(std::string_view procedure) {
  const std::string document = helpDocumentName(procedure);
  if (clip(document).empty()) return;
  oTraertf(document, kwd().aplicacion.clipped(), "QARU", procedure);
}

}  // namespace qaru
