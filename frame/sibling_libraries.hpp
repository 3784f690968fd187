#pragma once
// The nine sibling libraries that QARU:INIT and QARU:KILL start and stop,
// always in this order: RB71, QAPELIS, QAVIN, QARB5, QATE, QAK07, UNDA,
// HOSK0, HOSK2. (The system services, KWD71, are not among them.)
#include <array>
#include <string_view>

namespace qaru {
class ErrorManager;
class IniManager;
}  // namespace qaru

namespace qaru {

struct SiblingEntries {
  void (*init)(ErrorManager*, IniManager*) = nullptr;
  void (*kill)() = nullptr;
};

inline constexpr std::array<std::string_view, 9> kSiblingOrder = {
    "RB71", "QAPELIS", "QAVIN", "QARB5", "QATE", "QAK07", "UNDA", "HOSK0", "HOSK2"};

// The entries used for a library named in kSiblingOrder (any letter case).
// Replacing them (tests put recording entries in) returns the previous ones;
// RuntimeError for a name that is not a sibling.
SiblingEntries siblingEntries(std::string_view library);
SiblingEntries replaceSiblingEntries(std::string_view library, SiblingEntries entries);

// Each INIT in order with the two arguments exactly as given; each KILL in order.
void initSiblingLibraries(ErrorManager* errors, IniManager* settings);
void killSiblingLibraries();

}  // namespace qaru
