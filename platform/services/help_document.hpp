#pragma once
// O_TRAERTF: a procedure's help document, a text file named after the
// document ("Zebo_WinInfCol.txt") in the help folder, shown in a window.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qaru::services {

// $QARU_HELP_DIR when set, else the docs/help folder the build was made from.
std::filesystem::path helpFolder();
// The document's lines; nullopt when it does not exist or its name could
// leave the help folder (only letters, digits, "_", "-", "." and blanks).
std::optional<std::string> readHelpDocument(std::string_view documentName);
// Shows it modally; a missing document is told in a message.
void showHelpDocument(std::string_view documentName, std::string_view application,
                      std::string_view moduleName, std::string_view procedureName);

inline constexpr const char* kHelpProcedure = "Kwd:Ayuda";

}  // namespace qaru::services
