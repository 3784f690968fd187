/*
 * Describes the parameter window of the severance reports: a tick box for partial payments, the
 * report, the kind of data and a date range. It holds only texts, control ids and places. The
 * layout is built on the first call and shared by later ones, so a caller that wants to change it
 * needs a copy.
 */
#include "layouts/qaru038.hpp"

namespace qaru::layouts {

const WindowLayout& qaru038() {
  // Each "C" button stands beside its date entry: the entry ends at 72 + 50 = 122 and the button
  // starts at 124, one unit higher because it is two units taller.
  static const WindowLayout layout{
      .caption = "Cesantías",
      .at = {0, 0, 170, 126},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:PARCIALES", "Incluye Cesantias Parciales?", {40, 8, 100, 10})
              .values("1", "0"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Tipo de Informe:", {16, 24}),
          ctl::dropList("?GLO:TIPO_INF", "Saldo Cesantias|Calculo Act. Ces.", {72, 24, 80, 10})
              .msg("Tipo de Informe")
              .tip("Seleccione Informe"),
          ctl::prompt("?GLO:INFORMACION:PROMPT", "Tipo de Datos :", {19, 40}),
          ctl::dropList("?GLO:INFORMACION", "Crédito|Contado|A pagar|Pagadas", {72, 40, 80, 10})
              .msg("Tipo de Información :")
              .tip("Tipo de Cesantías"),
          ctl::prompt("?GLO:FEC_D:PROMPT", "DESDE:", {44, 58}),
          ctl::entry("?GLO:FEC_D", "@d6.", {72, 58, 50, 10}).tip("Límite Inferior"),
          ctl::button("?Button4", "C", {124, 57, 12, 12}).withFont({"Arial", 8, true}),
          ctl::prompt("?GLO:FEC_H:PROMPT", "HASTA:", {44, 74}),
          ctl::entry("?GLO:FEC_H", "@d6.", {72, 74, 50, 10}).tip("Límite Superior"),
          ctl::button("?Button5", "C", {124, 73, 12, 12}).withFont({"Arial", 8, true}),
          ctl::button("?OkButton", "Informe", {30, 100, 50, 16}),
          ctl::button("?Close", "Cancelar", {90, 100, 50, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
