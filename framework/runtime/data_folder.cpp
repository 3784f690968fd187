#include "framework/runtime/data_folder.hpp"

#include <dlfcn.h>

#include <system_error>

#ifndef QARU_DATA_FROM_LIB
#define QARU_DATA_FROM_LIB "../share/qaru"
#endif

namespace qaru {

std::filesystem::path dataFolder(std::string_view name, const std::filesystem::path& buildFolder) {
  // The object this code was linked into: libqaru.so in the installed
  // program, a test's own executable in the build tree.
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&dataFolder), &info) != 0 && info.dli_fname &&
      *info.dli_fname) {
    std::error_code ec;
    const std::filesystem::path object = std::filesystem::canonical(info.dli_fname, ec);
    if (!ec) {
      const std::filesystem::path installed = object.parent_path() / QARU_DATA_FROM_LIB / name;
      if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal();
    }
  }
  return buildFolder;
}

}  // namespace qaru
