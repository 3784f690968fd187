#pragma once
// The help of a window or report of the module (F1 in a window, Alt+F11 in a
// report): the document named after the procedure, each ":" written "_"
// ("Zebo:WinInfCol" is "Zebo_WinInfCol"), shown by the system services for
// the application in KWD:APLICACION.
#include <string>
#include <string_view>

namespace qaru {

std::string helpDocumentName(std::string_view procedure);
// Nothing is shown for a procedure without a name.
void showProcedureHelp(std::string_view procedure);

}  // namespace qaru
