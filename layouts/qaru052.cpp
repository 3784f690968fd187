/*
 * Describes the pension projection dialog as fixed data: percentages, a cut-off date, the length
 * of the year and the page-break and retired-staff choices.
 */
#include "layouts/qaru052.hpp"

namespace qaru::layouts {

// Positions are absolute, so neighbours must be moved together. The date entry ends at 100 + 43 =
// 143 and its button "C" starts at 144; the reminder about the retirement date range is one
// sentence split over two strings, at y 84 and 94.
const WindowLayout& qaru052() {
  // Built on the first call and shared by all later ones, so the reference stays valid and the
  // definition holds defaults, not what a user typed.
  static const WindowLayout layout{
      .caption = "Proyección de Pensiones",
      .at = {0, 0, 196, 129},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:SALTO", "Salto Página?", {100, 14, 0, 0}).values("1", "0"),
          ctl::prompt("?GLO:POR_PROY:PROMPT", "Porcentaje de la Proyección:", {6, 28}),
          ctl::entry("?GLO:POR_PROY", "@n-5", {100, 28, 43, 10}).tip("Porcentaje Proyección"),
          ctl::prompt("?GLO:PORC_INCREM:PROMPT", "Porcentaje del Incremento:", {12, 41}),
          ctl::entry("?GLO:PORC_INCREM", "@n-5", {100, 41, 43, 10})
              .msg("Llave")
              .tip("Porcentaje de Incremento"),
          ctl::prompt("?GLO:FEC:PROMPT", "Fecha de Corte:", {46, 54}),
          ctl::entry("?GLO:FEC", "@d6.", {100, 54, 43, 10})
              .msg("Fecha de Corte")
              .tip("Seleccionar Fecha"),
          ctl::button("?BUTTON3", "C", {144, 53, 13, 11}),
          ctl::prompt("?GLO:DIAS_ANO:PROMPT", "Dias del Año:", {54, 70}),
          ctl::dropList("?GLO:DIAS_ANO", "365|360", {100, 68, 43, 0}).tip("Días del Año"),
          ctl::string("?STRING1", "Al clasificar no olvide seleccionar el rango", {29, 84}),
          ctl::string("?STRING2", "de la fecha de jubilación", {59, 94}),
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {100, 2, 0, 0})
              .values("1", "0")
              .tip("Incluir empleados retirados"),
          ctl::button("?OKBUTTON", "Aceptar", {37, 109, 0, 16}).withIcon("Aceptar.ICO"),
          ctl::button("?CLOSE", "Cancelar", {97, 109, 0, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
