#pragma once
// The settings file: sections and "key=value" lines, names matched in any
// letter case as the suite's settings files are. Windows keep their
// position and size under their procedure's name. A relative file name
// ("QARU.INI") lives in the user's configuration folder:
// $XDG_CONFIG_HOME/qaru/, else ~/.config/qaru/.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <cstdint>

namespace qaru {

class Window;

class IniManager {
 public:
  IniManager() = default;
  explicit IniManager(const std::filesystem::path& file) { Init(file.string()); }
  virtual ~IniManager() = default;

  // The two numbers are accepted for the callers that pass them; they do not
  // change where or how the file is kept.
  void Init(const std::string& fileName, int = 0, int = 0);
  void Kill() {}
  const std::filesystem::path& file() const { return file_; }
  static std::filesystem::path configFolder();

  // The window takes the position and size saved under the procedure name;
  // nothing changes when none is saved or the saved values are not numbers.
  virtual void Fetch(std::string_view procedure, Window& w) const;
  // Saves the window's position and size under the procedure name.
  virtual void Update(std::string_view procedure, const Window& w);

  virtual std::optional<std::string> TryFetch(std::string_view section, std::string_view key) const;
  std::string Fetch(std::string_view section, std::string_view key,
                    std::string_view fallback = {}) const;
    // Writes the value (the file is rewritten whole, through a temporary file,
  // so a failed write never leaves half a file). A failure returns false and
  // is a warning in the log: nothing the user is doing depends on it.
  virtual bool Update(std::string_view section, std::string_view key, std::string_view value);

 private:
  // The file's lines, read once and kept for as long as the file keeps its
  // time and size: every window and report asks for several keys.
  const std::vector<std::string>& lines() const;

  std::filesystem::path file_;
  struct Cache {
    bool loaded = false;
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    std::vector<std::string> lines;
  };
  mutable Cache cache_;
};

}  // namespace qaru
