#include "frame/dictionary_library.hpp"

namespace qaru {
namespace {

struct Started {
  bool started = false;
  ErrorManager* errors = nullptr;
  IniManager* settings = nullptr;
};

Started& state() {
  static Started s;
  return s;
}

}  // namespace

void rb71Init(ErrorManager* errors, IniManager* settings) { state() = {true, errors, settings}; }
void rb71Kill() { state() = {}; }

bool rb71Started() { return state().started; }
ErrorManager* rb71Errors() { return state().errors; }
IniManager* rb71IniManager() { return state().settings; }

}  // namespace qaru
