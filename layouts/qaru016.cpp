/*
 * Describes the window that collects the settings for the increase and bonus reports: report type,
 * limit date, days in the year and two switches. The table holds positions, texts and pictures and
 * no behaviour, so the code that opens the window acts on the buttons.
 */
#include "layouts/qaru016.hpp"

namespace qaru::layouts {

const WindowLayout& qaru016() {
  // Initialized once, on the first call. STRING1 at height 58 and STRING2 at 66 read as one
  // sentence on screen, although STRING2 comes first in the list, so keep their positions in step
  // when moving either.
  static const WindowLayout layout{
      .caption = "Parámetros para Aumentos y Bonificaciones",
      .at = {0, 0, 148, 95},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados ?", {71, 1, 0, 0})
              .values("1", "0")
              .msg("Incluye Retirados ?"),
          ctl::check("?GLO:SALTO", "Salto Página?", {71, 10, 0, 0}).values("1", "0"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Tipo de Informe:", {29, 22}),
          ctl::dropList("?GLO:TIPO_INF", "Aumento|Bonificacion", {71, 22, 52, 9})
              .msg("Tipo de Informe")
              .tip("Seleccione Informe"),
          ctl::prompt("?GLO:FEC:PROMPT", "Fecha Límite:", {36, 34}),
          ctl::entry("?GLO:FEC", "@d6.", {71, 34, 31, 9})
              .msg("Fecha de Corte")
              .tip("Seleccione Fecha"),
          ctl::button("?BUTTON3", "C", {103, 33, 9, 10}).withFont({"Arial", 8, true}),
          ctl::prompt("?GLO:DIAS_ANO:PROMPT", "Dias del Año:", {36, 46}),
          ctl::dropList("?GLO:DIAS_ANO", "365|360", {71, 46, 42, 9}).tip("Indique días del año"),
          ctl::string("?STRING2", "de la fecha del último Aumento o Salario", {26, 66}),
          ctl::string("?STRING1", "Al clasificar, no olvide seleccionar el  rango", {22, 58}),
          ctl::button("?OKBUTTON", "Informe", {25, 79, 35, 14}),
          ctl::button("?CLOSE", "Cancelar", {87, 77, 0, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
