#pragma once
// O_GETDEV: the output-device dialog. The user picks where a report goes
// ("Pantalla", "Impresora", "Archivo", "Disco", "MetaFile", "Email"), the
// copies, the base name of the output files and the printer. Under a script
// the step `device DEST [BASE] [COPIES] [PRINTER]` answers it
// (`device Cancelar` gives up); otherwise the dialog is shown.
#include <optional>
#include <string>
#include <vector>

namespace qaru::output {

struct OutputDevice {
  std::string destination = "Pantalla";
  std::string baseFile;  // without extension: R gives R.kwt, R001.wmf, R.wkw, R.pdf
  int copies = 1;
  std::string printer;  // the print-to-file device of a "Disco" run
};

// The six destinations, as the dialog offers them.
const std::vector<std::string>& outputDestinations();
// The destination as offered, for a name in any letter case; "" when unknown.
std::string knownDestination(const std::string& name);
// Destinations that write files and so need a base file name.
bool destinationNeedsFile(const std::string& destination);

// The dialog (or the script's answer), starting from `current`. nullopt when
// the user gave up. A scripted answer that names no known destination, or a
// file destination without a base name, throws ScriptError.
std::optional<OutputDevice> oGetDev(const OutputDevice& current);

// The procedure name the dialog's window carries (and scripts wait for).
inline const char* kOutputDeviceProcedure = "O_GETDEV";

}  // namespace qaru::output
