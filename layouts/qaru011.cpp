/*
 * Describes the budget listing's parameter window as constant data: two check boxes, a choice of
 * grouping and two buttons, bound to settings by control name.
 */
#include "layouts/qaru011.hpp"

namespace qaru::layouts {

// Built on the first call and shared by later ones; callers get a reference to constant data that
// lives until the program ends.
const WindowLayout& qaru011() {
  static const WindowLayout layout{
      .caption = "Información para el Presupuesto",
      .at = {0, 0, 124, 69},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {53, 4, 0, 0})
              .values("1", "0")
              .msg("Incluir empleados retirados"),
          ctl::check("?GLO:SALTO", "Salto de Página", {53, 15, 0, 0}).values("1", "0").msg("Incluye Salto "),
          ctl::prompt("?GLO:TIP_PR:PROMPT", "Rompimiento:", {19, 27}),
          ctl::dropList("?GLO:TIP_PR", "Definida|No", {53, 27, 52, 9})
              .msg("Presentacion")
              .tip("Tipo de Clasificación"),
          ctl::button("?OKBUTTON", "Aceptar", {13, 44, 0, 16}).withIcon("Aceptar.ICO"),
          ctl::button("?CLOSE", "Cancelar", {61, 44, 0, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
