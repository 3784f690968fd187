#pragma once
// QARU:INIT and QARU:KILL, the two entries the host calls first and last.
// Each does its work at most once per library load; the two are independent
// of each other, so a KILL without an INIT still stops the siblings.
namespace qaru {
class ErrorManager;
class IniManager;
}  // namespace qaru

namespace qaru {

// Adopts the host's managers where given, hands ActiveErrors to every table
// manager of the calling thread and starts the nine siblings with the two
// arguments as received (an empty one stays empty). Nothing on a second call.
void qaruInit(ErrorManager* errors, IniManager* settings);
// Stops the nine siblings. Nothing on a second call.
void qaruKill();

bool qaruInitDone();
bool qaruKillDone();

// The table managers are per thread. QARU:INIT gives ActiveErrors to those of
// the calling thread (setThreadTableErrors), then to whatever further table
// managers a routine registered here stands for, calling each routine on its
// own thread.
using TableErrorSink = void (*)(ErrorManager* errors);
void registerTableErrorSink(TableErrorSink sink);
void unregisterTableErrorSink(TableErrorSink sink);

// Loading the library clears both flags.
void resetModuleEntryFlags();

}  // namespace qaru
