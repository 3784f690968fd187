/*
 * Describes the parameter window of the general personnel sheet: two tick boxes that stand for 1
 * or 0, a choice of classification and two buttons.
 */
#include "layouts/qaru041.hpp"

namespace qaru::layouts {

const WindowLayout& qaru041() {
  // List order is not screen order: ?GLO:RETIRADOS comes after the drop list but stands at y 4,
  // above the other controls.
  static const WindowLayout layout{
      .caption = "Información General del Personal",
      .at = {0, 0, 173, 82},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:SALTO", "Salto Página? ", {75, 15, 70, 10}).values("1", "0"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Clasificación:", {29, 28}),
          ctl::dropList("?GLO:TIPO_INF", "Definida|Sin Clasificación", {75, 28, 72, 10})
              .msg("Tipo de Informe")
              .tip("Seleccione Tipo de Clasificación"),
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {75, 4, 80, 10}).values("1", "0"),
          ctl::button("?OkButton", "Aceptar", {25, 54, 50, 16}).withIcon("Aceptar.ICO"),
          ctl::button("?Close", "Cancelar", {87, 54, 50, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
