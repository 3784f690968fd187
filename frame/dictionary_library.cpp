#include "frame/dictionary_library.hpp"

#include "frame/module_objects.hpp"
#include "framework/data/file_manager.hpp"
#include "framework/window/library_managers.hpp"
#include "framework/window/error_manager.hpp"

namespace qaru {
namespace {

LibraryManagers& state() {
  static LibraryManagers s;
  return s;
}

}  // namespace

void rb71Init(ErrorManager* errors, IniManager* settings) {
  state().init(errors, settings);
}
void rb71Kill() {
  state().kill();
}

void setThreadTableErrors(ErrorManager* errors) {
  if (!errors) {
    data::FileManager::setDefaultNoticeHook({});
    return;
  }
  // The manager is asked for again at each report: once the module is
  // unloaded it is gone, and the tables then tell nobody.
  data::FileManager::setDefaultNoticeHook([errors](const data::FileNotice& notice) {
    if (activeErrors() == errors) errors->ThrowFile(TableError::Read, notice.table, notice.message);
  });
}

bool rb71Started() {
  return state().started;
}
ErrorManager* rb71Errors() {
  return state().errors;
}
IniManager* rb71IniManager() {
  return state().settings;
}

}  // namespace qaru
