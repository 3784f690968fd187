/*
 * Holds the parameter window of the address labels as a constant built on the first call and
 * returned by reference. The retired-employees box stands for 1 when ticked and 0 when not, and
 * the list offers the labels with or without classification.
 */
#include "layouts/qaru061.hpp"

namespace qaru::layouts {

const WindowLayout& qaru061() {
  static const WindowLayout layout{
      .caption = "Label de Empleados",
      .at = {0, 0, 159, 70},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {69, 6, 80, 10})
              .values("1", "0")
              .msg("Incluye Retirados ?"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Clasificación:", {21, 25}),
          ctl::dropList("?GLO:TIPO_INF", "Definida|Sin Clasificación", {69, 26, 68, 10})
              .msg("Tipo de Informe")
              .tip("Incluye Clasificación"),
          ctl::button("?OkButton", "Informe", {21, 47, 47, 15}),
          ctl::button("?Close", "Cancelar", {87, 47, 50, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
