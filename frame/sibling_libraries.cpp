/*
 * Holds the start and stop functions of the sibling libraries in one process-wide table, which
 * both loops walk from front to back; stopping therefore does not reverse the starting order.
 */
#include "frame/sibling_libraries.hpp"

#include <string>

#include "frame/dictionary_library.hpp"
#include "framework/runtime/error.hpp"
#include "framework/runtime/text.hpp"
#include "platform/liquidation/liquidation_library.hpp"
#include "platform/lookups/lookup_libraries.hpp"

namespace qaru {
namespace {

// Rows match kSiblingOrder by position: QATE is at index 4, so its functions stand in the fifth
// row. Reordering one list without the other would pair names with the wrong functions, and a
// missing last row would still compile, as null entries that the loops skip.
std::array<SiblingEntries, kSiblingOrder.size()>& table() {
  static std::array<SiblingEntries, kSiblingOrder.size()> entries = {{
      {rb71Init, rb71Kill},
      {lookups::qapelisInit, lookups::qapelisKill},
      {lookups::qavinInit, lookups::qavinKill},
      {lookups::qarb5Init, lookups::qarb5Kill},
      {liquidation::qateInit, liquidation::qateKill},
      {lookups::qak07Init, lookups::qak07Kill},
      {lookups::undaInit, lookups::undaKill},
      {lookups::hosk0Init, lookups::hosk0Kill},
      {lookups::hosk2Init, lookups::hosk2Kill},
  }};
  return entries;
}

std::size_t indexOf(std::string_view library) {
  for (std::size_t i = 0; i < kSiblingOrder.size(); ++i) {
    if (equalTextNoCase(kSiblingOrder[i], library)) return i;
  }
  throw RuntimeError("Libreria desconocida: " + std::string(library));
}

}  // namespace

SiblingEntries siblingEntries(std::string_view library) {
  return table()[indexOf(library)];
}

SiblingEntries replaceSiblingEntries(std::string_view library, SiblingEntries entries) {
  SiblingEntries& slot = table()[indexOf(library)];
  // Copied before the slot is overwritten, so the caller can put the old entries back.
  SiblingEntries previous = slot;
  slot = entries;
  return previous;
}

void initSiblingLibraries(ErrorManager* errors, IniManager* settings) {
  for (const SiblingEntries& library : table()) {
    if (library.init) library.init(errors, settings);
  }
}

void killSiblingLibraries() {
  for (const SiblingEntries& library : table()) {
    if (library.kill) library.kill();
  }
}

}  // namespace qaru
