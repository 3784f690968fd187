#pragma once
// The module's own files (help documents, demo scripts) stand in the source
// tree while it is built and tested, and under PREFIX/share/qaru once it is
// installed (cmake --install build --prefix PREFIX).
#include <filesystem>
#include <string_view>

namespace qaru {

// PREFIX/share/qaru/NAME when the running libqaru.so (or program) is the
// installed one and that folder is there; else buildFolder, the folder of the
// source tree the build came from.
std::filesystem::path dataFolder(std::string_view name, const std::filesystem::path& buildFolder);

}  // namespace qaru
