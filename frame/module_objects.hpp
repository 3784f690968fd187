#pragma once
// The module's process-wide framework objects and the two references that
// every window, report and table manager uses: ActiveErrors (the host's
// error manager when QARU:INIT received one, else the module's own) and
// ActiveIniManager (likewise for settings, else "QARU.INI").
//
// moduleLoad() is what loading the library does, moduleUnload() what
// unloading does; the shared library calls them from its load and unload
// hooks, tests call them directly around each case.
#include "framework/window/error_manager.hpp"
#include "framework/window/fuzzy_matcher.hpp"
#include "framework/window/ini_manager.hpp"
#include "framework/window/translator.hpp"

namespace qaru {

// The module's settings file, in the user's configuration directory.
inline const std::string kModuleIniFile = "QARU.INI";

void moduleLoad();    // nothing when already loaded
void moduleUnload();  // nothing when not loaded
bool moduleLoaded();

// The module's own objects; RuntimeError when the module is not loaded.
Translator& moduleTranslator();
FuzzyMatcher& moduleFuzzyMatcher();
ErrorManager& moduleErrors();
IniManager& moduleIniManager();

// Empty (nullptr) before load and after unload.
ErrorManager* activeErrors();
IniManager* activeIniManager();

namespace detail {
// QARU:INIT's part of the state: adopting the host's managers.
void setActiveErrors(ErrorManager* errors);
void setActiveIniManager(IniManager* settings);
}  // namespace detail

}  // namespace qaru
