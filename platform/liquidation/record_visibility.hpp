#pragma once
// O_VERSELFSV: whether the user may see the record whose keys a report put
// into KWD:SELFSV. The caller passes the user and the keys as they stand.
#include <cstdint>
#include <string_view>

namespace qaru::liquidation {

struct VisibilityKeys {
  std::string_view user;       // KWD:USUARIO
  std::string_view firstKey;   // the employee code
  std::string_view secondKey;  // not consulted
  std::string_view thirdKey;   // the concept code of an accumulation row
};

// 0 when RVS hides the record from the user: a row for the user and the
// employee with a blank concept hides all of the employee's records; with
// `byConcept` 1, a row naming the third key's concept hides that concept
// only. Any other answer (1) shows it. `kind` is kept for the suite's other
// callers and changes nothing here.
std::uint8_t oVerSelfsv(const VisibilityKeys& keys, std::uint8_t kind, std::uint8_t byConcept);

}  // namespace qaru::liquidation
