#pragma once
// KWD045: the editor of the per-control rights of one procedure. It lists
// the controls the window put into the control-name queue; for the group
// shown (the user's own at the start) each control gets its two letters,
// "not usable" ("1" always, "2" when changing a record) and "view" ("D":
// shown but disabled), stored as soon as "Guardar" is pressed; the procedure
// is then under per-control rights.
#include <string>

#include "framework/data/connection.hpp"
#include "platform/services/rights_queues.hpp"

namespace qaru::services {

struct RightsEditorTarget {
  std::string application;  // KWD:APLICACION
  std::string procedure;    // KWD:PROCESO
  std::string group;        // KWD:GRUPO, the group shown first
};

// Runs modally on the calling thread's window driver.
void runRightsEditor(data::Connection& db, const ControlNameQueue& controls,
                     const FieldNameQueue& fields, const RightsEditorTarget& target);

inline constexpr const char* kRightsEditorProcedure = "Kwd045";

}  // namespace qaru::services
