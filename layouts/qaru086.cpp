/*
 * Describes a small dialog as constant data: two checkboxes that stand for "1" or "0", a date
 * range with a button beside each date, and two command buttons.
 */
#include "layouts/qaru086.hpp"

namespace qaru::layouts {

const WindowLayout& qaru086() {
  // Initialised once, on the first call; later calls return the same object, so callers may hold
  // on to the reference but cannot alter it.
  static const WindowLayout layout{
      .caption = "Comfama",
      .at = {0, 0, 195, 102},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {70, 6, 90, 10}).values("1", "0"),
          ctl::check("?GLO:SALTO", "Salto Página?", {70, 18, 90, 10}).values("1", "0"),
          ctl::prompt("?GLO:FEC_D:PROMPT", "DESDE:", {52, 36}),
          ctl::entry("?GLO:FEC_D", "@d6.", {82, 36, 50, 10}),
          ctl::button("?Button4", "C", {134, 35, 12, 12}).withFont({"Arial", 8, true}),
          ctl::prompt("?GLO:FEC_H:PROMPT", "HASTA:", {52, 52}),
          ctl::entry("?GLO:FEC_H", "@d6.", {82, 52, 50, 10}),
          ctl::button("?Button5", "C", {134, 51, 12, 12}).withFont({"Arial", 8, true}),
          ctl::button("?Button3", "Informe", {40, 76, 50, 16}),
          ctl::button("?Close", "Cancelar", {104, 76, 50, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
