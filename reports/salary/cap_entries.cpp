/*
 * Arranges the salary-cap prompts and entries for a rule letter and tests whether the bounds that
 * rule needs are given. Both functions keep no state: the window, places, rule and bounds come
 * from the caller, who must place the entries again when the rule changes.
 */
#include "reports/salary/cap_entries.hpp"

namespace qaru::salary {

namespace {

// Takes the position only; the rest of r, such as its size, is kept.
Rect movedTo(Rect r, const Rect& to) {
  r.x = to.x;
  r.y = to.y;
  return r;
}

}  // namespace

void placeCapEntries(Window& w, const CapPlaces& p, const std::string& rule,
                     const std::function<bool(const char*)>& hiddenByRights) {
  for (const char* c : {kCapMaximumPrompt, kCapMaximum, kCapMinimumPrompt, kCapMinimum}) w.hide(c);
  w.setRequired(kCapMaximum, false);
  w.setRequired(kCapMinimum, false);
  w.move(kCapMinimumPrompt, p.minimumPrompt);
  w.move(kCapMinimum, p.minimumEntry);
  w.move(kCapMaximumPrompt, p.maximumPrompt);
  w.move(kCapMaximum, p.maximumEntry);
  auto show = [&](const char* prompt, const char* entry) {
    // An empty callback means no rights restriction, so the entry is shown.
    if (hiddenByRights && hiddenByRights(entry)) return;
    w.unhide(prompt);
    w.unhide(entry);
    w.setRequired(entry, true);
  };
  if (rule == "T") {
    w.move(kCapMinimumPrompt, movedTo(p.minimumPrompt, p.minimumPromptAlone));
    w.move(kCapMinimum, movedTo(p.minimumEntry, p.minimumEntryAlone));
    show(kCapMinimumPrompt, kCapMinimum);
  } else if (rule == "M") {
    w.move(kCapMaximumPrompt, movedTo(p.maximumPrompt, p.maximumPromptAlone));
    w.move(kCapMaximum, movedTo(p.maximumEntry, p.maximumEntryAlone));
    show(kCapMaximumPrompt, kCapMaximum);
  } else if (rule == "A") {
    show(kCapMinimumPrompt, kCapMinimum);
    show(kCapMaximumPrompt, kCapMaximum);
  }
}

WindowRefusal capBoundsRefusal(const std::string& rule, double minimum, double maximum) {
  // The conditions exclude each other by rule: "A" with 0 and 900 meets the first, "M" with
  // maximum 0 the second, and "T" neither.
  return firstRefusal(
      {{rule == "A" && (minimum == 0 || maximum == 0), "Seleccione el o los topes salariales",
        kCapMinimum},
       {rule == "M" && maximum == 0, "Seleccione el Tope Salarial", kCapMaximum}});
}

}  // namespace qaru::salary
