#pragma once
// The framework objects the module keeps one of per process: error manager
// and error status, settings manager, translator and fuzzy matcher.
// A minimal form until the window layer provides them; only what the module
// frame calls is here.
#include <map>
#include <string>
#include <string_view>

namespace qaru {

// Error state of one thread.
class ErrorStatus {};

class ErrorManager {
 public:
  virtual ~ErrorManager() = default;
  void init(ErrorStatus* status) { status_ = status; }
  void kill() { status_ = nullptr; }
  void setProcedureName(std::string_view name = {}) { procedureName_ = name; }
  const std::string& procedureName() const { return procedureName_; }
  ErrorStatus* status() const { return status_; }

 private:
  ErrorStatus* status_ = nullptr;
  std::string procedureName_;
};

class IniManager {
 public:
  virtual ~IniManager() = default;
  void init(std::string_view fileName, int, int) { fileName_ = fileName; }
  void kill() {}
  const std::string& fileName() const { return fileName_; }

 private:
  std::string fileName_;
};

class Translator {
 public:
  void init() { ready_ = true; }
  void kill() { ready_ = false; }
  bool ready() const { return ready_; }

 private:
  bool ready_ = false;
};

class FuzzyMatcher {
 public:
  void init() { ready_ = true; }
  void kill() { ready_ = false; }
  bool ready() const { return ready_; }
  void setOption(int which, int value) { options_[which] = value; }
  int option(int which) const {
    auto it = options_.find(which);
    return it == options_.end() ? 0 : it->second;
  }

 private:
  bool ready_ = false;
  std::map<int, int> options_;
};

}  // namespace qaru
