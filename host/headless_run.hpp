#pragma once
// `qaru run`: one exported procedure under the script driver, no display.
#include <filesystem>
#include <string>

namespace qaru::host {

struct RunOutcome {
  bool ok = false;
  std::string reason;  // why not, for the user
};

// Runs the procedure (which must be registered) with the script's steps;
// ok when the script ran to its end with nothing left open.
RunOutcome runScripted(const std::string& procedure, const std::filesystem::path& script);

}  // namespace qaru::host
