#pragma once
// The window half of the salary-cap rule that the salary windows share:
// which bound entries the chosen rule shows, where they stand, which are
// marked required, and the bounds a run cannot go without.
#include <functional>
#include <string>

#include "framework/window/window.hpp"
#include "reports/salary/window_checks.hpp"

namespace qaru::salary {

inline constexpr const char* kCapMinimum = "?GLO:TOPE_MINIMO";
inline constexpr const char* kCapMinimumPrompt = "?GLO:TOPE_MINIMO:PROMPT";
inline constexpr const char* kCapMaximum = "?GLO:TOPE_MAXIMO";
inline constexpr const char* kCapMaximumPrompt = "?GLO:TOPE_MAXIMO:PROMPT";

// Where a window's cap prompts and entries stand when both show (their
// design places), and where each prompt and entry moves when its pair shows
// alone (only x and y of these are taken).
struct CapPlaces {
  Rect minimumPrompt, minimumEntry, maximumPrompt, maximumEntry;
  Rect minimumPromptAlone, minimumEntryAlone, maximumPromptAlone, maximumEntryAlone;
};

// Hides the four and puts them back at their design places with nothing
// required, then shows what `rule` asks for: "T" the minimum alone, "M" the
// maximum alone, "A" both, anything else none; a shown entry is required.
// An entry `hiddenByRights` names stays hidden, and its prompt with it.
void placeCapEntries(Window& w, const CapPlaces& places, const std::string& rule,
                     const std::function<bool(const char*)>& hiddenByRights);

// The bounds the social-security and caps windows refuse to run without:
// both for "A", the maximum for "M" (a minimum of 0 admits everybody).
WindowRefusal capBoundsRefusal(const std::string& rule, double minimum, double maximum);

}  // namespace qaru::salary
