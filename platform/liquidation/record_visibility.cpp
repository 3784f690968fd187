#include "platform/liquidation/record_visibility.hpp"

#include "framework/runtime/text.hpp"
#include "platform/dictionary/system_tables.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::liquidation {
namespace {

bool restricted(std::string_view user, std::string_view employee, std::string_view conceptCode) {
  dict::Rvs& r = dict::rvs();
  r = {};
  r.usuario = clip(user);
  r.empleado = clip(employee);
  r.concepto = clip(conceptCode);
  return dict::fileOf(dict::rvsTable()).fetch("RVSLLAVE");
}

}  // namespace

std::uint8_t oVerSelfsv(const VisibilityKeys& keys, std::uint8_t, std::uint8_t byConcept) {
  if (clip(keys.firstKey).empty()) return 1;
  if (restricted(keys.user, keys.firstKey, "")) return 0;
  if (byConcept && !clip(keys.thirdKey).empty() &&
      restricted(keys.user, keys.firstKey, keys.thirdKey))
    return 0;
  return 1;
}

}  // namespace qaru::liquidation
