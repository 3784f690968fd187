#pragma once
// ClassifiedSwitch: the OK handler of a parameter window whose report comes
// in a classified and an unclassified variant. Filter and order are emptied;
// when the switch equals the classified literal (case included, trailing
// blanks ignored) the window's criteria chain runs, ending in the classified
// report; any other value runs the unclassified report at once, without the
// chooser and leaving GLO:QCL as it is.
#include <functional>
#include <optional>
#include <string>

#include "criteria/criteria_chain.hpp"
#include "frame/globals.hpp"
#include "framework/runtime/text.hpp"
#include "platform/dictionary/dictionary_globals.hpp"

namespace qaru::criteria {

struct ClassifiedSwitchDef {
  std::string literal;                      // "Definida"
  ChainDef chain;                          // ending in the classified report
  std::function<void()> chooser;            // ZEBO:WINCLA
  std::function<void()> unclassified;       // the report without classification
};

// The chain's response when the chain ran (the window takes it as its own);
// none when the unclassified report ran.
inline std::optional<Response> classifiedSwitch(const std::string& switchValue,
                                                const ClassifiedSwitchDef& decl) {
  dict::glo().filtrado.clear();
  dict::glo().orden.clear();
  if (clip(switchValue) == clip(decl.literal)) return windowCriteriaChain(decl.chain, decl.chooser);
  if (decl.unclassified) decl.unclassified();
  return std::nullopt;
}

}  // namespace qaru::criteria
