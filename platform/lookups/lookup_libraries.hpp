#pragma once
// Start and stop of the lookup libraries of the suite (consultations, common
// tables, payroll, organisation structure, banks, contract types, and QAK07,
// which only starts and stops). Each keeps the error and settings managers it
// was started with: its lookup windows report through them and keep their
// positions with them. An empty manager is kept empty.
#include <string_view>

#include "framework/window/library_managers.hpp"

namespace qaru::lookups {

// The managers a library was started with; both empty before its INIT and
// after its KILL.
using qaru::LibraryManagers;

// "QAPELIS", "QAVIN", "QARB5", "QAK07", "UNDA", "HOSK0", "HOSK2" in any
// letter case; nullptr for another name.
const LibraryManagers* lookupLibrary(std::string_view name);

void qapelisInit(ErrorManager* errors, IniManager* settings);
void qapelisKill();
void qavinInit(ErrorManager* errors, IniManager* settings);
void qavinKill();
void qarb5Init(ErrorManager* errors, IniManager* settings);
void qarb5Kill();
void qak07Init(ErrorManager* errors, IniManager* settings);
void qak07Kill();
void undaInit(ErrorManager* errors, IniManager* settings);
void undaKill();
void hosk0Init(ErrorManager* errors, IniManager* settings);
void hosk0Kill();
void hosk2Init(ErrorManager* errors, IniManager* settings);
void hosk2Kill();

}  // namespace qaru::lookups
