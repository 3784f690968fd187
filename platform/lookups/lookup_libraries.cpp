#include "platform/lookups/lookup_libraries.hpp"

#include <array>

#include "framework/runtime/text.hpp"

namespace qaru::lookups {
namespace {

enum Library { kQapelis, kQavin, kQarb5, kQak07, kUnda, kHosk0, kHosk2, kLibraryCount };

constexpr std::array<std::string_view, kLibraryCount> kNames = {
    "QAPELIS", "QAVIN", "QARB5", "QAK07", "UNDA", "HOSK0", "HOSK2"};

std::array<LibraryManagers, kLibraryCount>& libraries() {
  static std::array<LibraryManagers, kLibraryCount> state;
  return state;
}

void start(Library library, ErrorManager* errors, IniManager* settings) {
  libraries()[library] = {true, errors, settings};
}

void stop(Library library) {
  libraries()[library] = {};
}

}  // namespace

const LibraryManagers* lookupLibrary(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (equalTextNoCase(kNames[i], name)) return &libraries()[i];
  }
  return nullptr;
}

void qapelisInit(ErrorManager* errors, IniManager* settings) {
  start(kQapelis, errors, settings);
}
void qapelisKill() {
  stop(kQapelis);
}
void qavinInit(ErrorManager* errors, IniManager* settings) {
  start(kQavin, errors, settings);
}
void qavinKill() {
  stop(kQavin);
}
void qarb5Init(ErrorManager* errors, IniManager* settings) {
  start(kQarb5, errors, settings);
}
void qarb5Kill() {
  stop(kQarb5);
}
void qak07Init(ErrorManager* errors, IniManager* settings) {
  start(kQak07, errors, settings);
}
void qak07Kill() {
  stop(kQak07);
}
void undaInit(ErrorManager* errors, IniManager* settings) {
  start(kUnda, errors, settings);
}
void undaKill() {
  stop(kUnda);
}
void hosk0Init(ErrorManager* errors, IniManager* settings) {
  start(kHosk0, errors, settings);
}
void hosk0Kill() {
  stop(kHosk0);
}
void hosk2Init(ErrorManager* errors, IniManager* settings) {
  start(kHosk2, errors, settings);
}
void hosk2Kill() {
  stop(kHosk2);
}

}  // namespace qaru::lookups
