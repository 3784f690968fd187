/*
 * Returns a span over a static array naming the criteria procedures, which stays valid after the
 * call.
 */
#include "criteria/criteria_procedures.hpp"

#include <array>

#include "criteria/classification_chooser.hpp"
#include "criteria/employee_pick_list.hpp"
#include "criteria/pick_lists.hpp"
#include "criteria/range_form.hpp"

namespace qaru::criteria {

std::span<const Procedure> criteriaProcedures() {
  // The size is written by hand: raise it with each procedure added, since too large a size leaves
  // empty entries.
  static const std::array<Procedure, 13> all = {
      zeboWincla,    zebWincla,  zeboWinclaHcc, zeboWinclaSegSocial, zeboWinclaBco,
      zeboFrmQcl,    zebFrmQcl,  zeboFrmQclH,   zeboFrmQclBco,       zeboEcivil,
      zeboSexo,      zeboBrwAgd, zeboBrwEmpNom};
  return all;
}

}  // namespace qaru::criteria
