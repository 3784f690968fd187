/*
 * Describes the parameter window of the agreement's signature sheet as a constant built on the
 * first call and returned by reference. It gathers the retired-employees and page-skip switches,
 * the report type and the start and end dates of the agreement. Each date entry has a small button
 * directly to its right: the first ends at 79 with its button at 80, the second at 125 with its
 * button at 126. Moving an entry means moving its button too.
 */
#include "layouts/qaru064.hpp"

namespace qaru::layouts {

const WindowLayout& qaru064() {
  static const WindowLayout layout{
      .caption = "Pacto Colectivo",
      .at = {0, 0, 158, 94},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados ?", {65, 1, 80, 10})
              .values("1", "0")
              .msg("Incluye Retirados ?"),
          ctl::check("?GLO:SALTO", "Salto Página?", {65, 10, 70, 10}).values("1", "0"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Tipo de Informe:", {24, 21}),
          ctl::dropList("?GLO:TIPO_INF", "Definido|Sin Clasificación", {65, 21, 52, 9})
              .msg("Tipo de Informe")
              .tip("Clasificación"),
          ctl::prompt("?PROMPT1", "INICIAL", {56, 37}),
          ctl::string("?STRING1", "FINAL", {103, 37, 0, 0}),
          ctl::entry("?GLO:F_D", "@d6.", {49, 47, 30, 9}).msg("Desde").tip("Fecha Inicial"),
          ctl::button("?Button3", "C", {80, 46, 10, 10}),
          ctl::entry("?GLO:F_H", "@d6.", {95, 47, 30, 9}).tip("Fecha Final"),
          ctl::button("?Button4", "C", {126, 46, 10, 10}),
          ctl::string("?STRING2", "FECHA PACTO", {11, 47, 0, 0}),
          ctl::button("?OkButton", "Informe", {32, 65, 35, 14}),
          ctl::button("?Close", "Cancelar", {92, 65, 50, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
