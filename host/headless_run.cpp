/*
 * Runs one exported procedure under a script driver and turns an unknown name or a thrown
 * std::exception into a failed outcome with its reason.
 */
#include "host/headless_run.hpp"

#include "framework/runtime/procedure_table.hpp"
#include "framework/window/script_driver.hpp"
#include "framework/window/window_error.hpp"

namespace qaru::host {

RunOutcome runScripted(const std::string& procedure, const std::filesystem::path& scriptFile) {
  const ExportedProcedure* p = exportedProcedures().find(procedure);
  if (!p || !p->procedure)
    return {false, "El procedimiento " + procedure + " no existe (qaru list los muestra)"};
  try {
    ScriptDriver script = ScriptDriver::fromFile(scriptFile);
    {
      DriverScope scope(script);
      p->procedure();
    }
    // Called after the inner block, once the driver's scope has ended; an exception here also
    // becomes a failure.
    script.finish();
    return {true, {}};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

}  // namespace qaru::host
