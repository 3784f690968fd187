/*
 * Keeps the error and settings managers of each lookup library in one static array and registers
 * the exported lookup procedures. A library's INIT fills its slot through start(), its KILL
 * empties it through stop(), and lookupLibrary() finds the slot by name. The registered procedures
 * hold no logic of their own: each passes its name to runLookupNamed(), which takes the
 * description from the catalogue.
 */
#include "platform/lookups/lookup_libraries.hpp"

#include <array>

#include "framework/runtime/procedure_table.hpp"
#include "framework/runtime/text.hpp"
#include "platform/lookups/lookup_catalogue.hpp"

namespace qaru::lookups {
namespace {

// The values index both kNames and the array in libraries(), so a new library goes before
// kLibraryCount, which sizes the two arrays.
enum Library { kQapelis, kQavin, kQarb5, kQak07, kUnda, kHosk0, kHosk2, kLibraryCount };

// In the order of the enumerators. A name in the wrong place would make lookupLibrary() return
// another library's managers, and a name too few still compiles, leaving an empty one at the end.
constexpr std::array<std::string_view, kLibraryCount> kNames = {
    "QAPELIS", "QAVIN", "QARB5", "QAK07", "UNDA", "HOSK0", "HOSK2"};

std::array<LibraryManagers, kLibraryCount>& libraries() {
  static std::array<LibraryManagers, kLibraryCount> state;
  return state;
}

void start(Library library, ErrorManager* errors, IniManager* settings) {
  libraries()[library].init(errors, settings);
}

void stop(Library library) {
  libraries()[library].kill();
}

}  // namespace

// The address of a slot does not change with INIT or KILL, so a result other than nullptr means
// that the name is known, not that the library is started.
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

// The lookups each library exports, registered under their names. They
// live here, beside the libraries' INIT and KILL, which the module always
// links, so that no registration is left out of a link.
#define QARU_LOOKUP_PROCEDURE(function, name) \
  void function() {                           \
    runLookupNamed(name);                     \
  }                                           \
  QARU_EXPORT_PROCEDURE(name, function)

namespace {
// The macro uses one name both to register the function and to find its description, so the two
// cannot differ. A name the catalogue lacks still registers; the RuntimeError comes when the
// procedure is called. The Response is dropped here because callers read it from GLOBALRESPONSE.
QARU_LOOKUP_PROCEDURE(rb5SlcEmp, "RB5:SLCEMP");
QARU_LOOKUP_PROCEDURE(rb5SlcLgjCol, "RB5:SLCLGJCOL");
QARU_LOOKUP_PROCEDURE(rb5BrwTmt, "RB5:BRWTMT");
QARU_LOOKUP_PROCEDURE(rb5BrwAso, "RB5:BRWASO");
QARU_LOOKUP_PROCEDURE(rb5BrwAgc, "RB5:BRWAGC");
QARU_LOOKUP_PROCEDURE(rb5BrwAgr, "RB5:BRWAGR");
QARU_LOOKUP_PROCEDURE(rb5BrwTag, "RB5:BRWTAG");
QARU_LOOKUP_PROCEDURE(rb5SlcCpt, "RB5:SLCCPT");
QARU_LOOKUP_PROCEDURE(pelisBrwCiu, "PELIS:BRWCIU");
QARU_LOOKUP_PROCEDURE(pelisBrwDct, "PELIS:BRWDCT");
QARU_LOOKUP_PROCEDURE(pelisBrwOfi, "PELIS:BRWOFI");
QARU_LOOKUP_PROCEDURE(pelisBrwRel, "PELIS:BRWREL");
QARU_LOOKUP_PROCEDURE(pelisBrwRsi, "PELIS:BRWRSI");
QARU_LOOKUP_PROCEDURE(vinSlcNom, "VIN:SLCNOM");
QARU_LOOKUP_PROCEDURE(vinSlcCpr1, "VIN:SLCCPR1");
QARU_LOOKUP_PROCEDURE(hosk0BrwDts, "HOSK0:BRWDTS");
QARU_LOOKUP_PROCEDURE(hosk0BrwDtx, "HOSK0:BRWDTX");
QARU_LOOKUP_PROCEDURE(hosk2BrwBco, "HOSK2:BRWBCO");
// The prefix is not the library's name: this lookup belongs to "UNDA", as the library field of its
// catalogue entry says.
QARU_LOOKUP_PROCEDURE(yundBrwCtb, "YUND:BRWCTB");
}  // namespace

}  // namespace qaru::lookups
