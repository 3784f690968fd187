#pragma once
// The framework objects the module keeps one of per process: error manager
// and error status, settings manager, translator and fuzzy matcher.
// A minimal form until the window layer provides them; only what the module
// frame calls is here, in the window layer's shape.
#include <filesystem>
#include <map>
#include <string>

namespace qaru {

struct ErrorStatus {
  int code = 0;
  std::string message;
  std::string table;
};

class ErrorManager {
 public:
  virtual ~ErrorManager() = default;
  void Init(ErrorStatus* status = nullptr) { status_ = status; }
  void Kill() { status_ = nullptr; }
  void SetProcedureName(std::string name = {}) { procedureName_ = std::move(name); }
  const std::string& procedureName() const { return procedureName_; }
  ErrorStatus* status() const { return status_; }

 private:
  std::string procedureName_;
  ErrorStatus* status_ = nullptr;
};

class IniManager {
 public:
  virtual ~IniManager() = default;
  void Init(const std::string& fileName, int = 0, int = 0) { file_ = fileName; }
  void Kill() {}
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

class Translator {
 public:
  virtual ~Translator() = default;
  void Init() {}
  void Kill() {}
};

class FuzzyMatcher {
 public:
  void Init() { options_.clear(); }
  void Kill() {}
  void SetOption(int option, int value) { options_[option] = value; }
  int GetOption(int option) const {
    auto it = options_.find(option);
    return it == options_.end() ? 0 : it->second;
  }

 private:
  std::map<int, int> options_;
};

}  // namespace qaru
