#pragma once
// For tests of numbers written and read as text: the process locale set to
// one with a decimal comma while the object lives.
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qaru {

// A locale that writes numbers with a decimal comma, as the desktop of a
// Spanish-speaking user does (the toolkit takes the locale from the
// environment), for this test's numeric formatting; the one before is put
// back at the end. Without one installed, es_CO is compiled into a folder of
// the test's own when the system can.
class DecimalCommaLocale {
 public:
  DecimalCommaLocale() {
    before_ = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"es_CO.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
      if (use(name)) return;
    }
    if (std::system("command -v localedef >/dev/null 2>&1") != 0) return;
    folder_ = std::filesystem::temp_directory_path() / ("qaru-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    const std::string made = "localedef -i es_CO -f UTF-8 '" + (folder_ / "es_CO.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(made.c_str()) != 0 && !std::filesystem::exists(folder_ / "es_CO.UTF-8")) return;
    const char* path = std::getenv("LOCPATH");
    if (path) oldPath_ = path;
    hadPath_ = path != nullptr;
    ::setenv("LOCPATH", folder_.c_str(), 1);
    use("es_CO.UTF-8");
  }
  ~DecimalCommaLocale() {
    std::setlocale(LC_NUMERIC, before_.c_str());
    if (!folder_.empty()) {
      if (hadPath_) ::setenv("LOCPATH", oldPath_.c_str(), 1);
      else ::unsetenv("LOCPATH");
      std::error_code ignored;
      std::filesystem::remove_all(folder_, ignored);
    }
  }
  bool active() const { return active_; }

 private:
  bool use(const char* name) {
    if (!std::setlocale(LC_NUMERIC, name)) return false;
    active_ = std::string(std::localeconv()->decimal_point) == ",";
    if (!active_) std::setlocale(LC_NUMERIC, before_.c_str());
    return active_;
  }
  std::string before_, oldPath_;
  std::filesystem::path folder_;
  bool hadPath_ = false, active_ = false;
};

}  // namespace qaru
