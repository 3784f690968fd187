#pragma once
// What a library of the suite keeps between its INIT and its KILL: the error
// and settings managers it was started with, an empty one staying empty. Its
// windows report through the one and keep their positions with the other.
namespace qaru {

class ErrorManager;
class IniManager;

struct LibraryManagers {
  bool started = false;
  ErrorManager* errors = nullptr;
  IniManager* settings = nullptr;

  void init(ErrorManager* errorManager, IniManager* settingsManager) {
    *this = {true, errorManager, settingsManager};
  }
  void kill() { *this = {}; }
};

}  // namespace qaru
