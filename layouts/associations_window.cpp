/*
 * Describes the parameter window for the personnel-by-association reports as one constant layout:
 * the options, the classification choice, and the association range with its lookup buttons. The
 * function just returns that layout. The check boxes stand for the texts "1" and "0", so code
 * reading them must compare with those.
 */
#include "layouts/associations_window.hpp"

namespace qaru::layouts {

// The layout is built on the first call and shared by later ones. Because the list order is the
// tab order, moving an entry in the list changes how the user steps through the window, even if
// its coordinates stay the same.
const WindowLayout& associationsWindow() {
  // The tab order visits "Hasta" before "Desde"; on screen "Desde" stands at the left.
  static const WindowLayout layout{
      .caption = "Asociaciones de Empleados",
      .at = {0, 0, 190, 124},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {14, 8, 80, 10}).values("1", "0"),
          ctl::check("?GLO:SALTO", "Salto Página?", {110, 8, 70, 10}).values("1", "0"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Clasificación:", {14, 26, 50, 10}),
          ctl::dropList("?GLO:TIPO_INF", "Definida|No", {70, 25, 60, 12})
              .tip("Tipo de Informe")
              .msg("Tipo de Clasificación"),
          ctl::check("?GLO:TODOS", "Seleccionar Asociación?", {14, 44, 100, 10})
              .values("1", "0")
              .tip("Selecciona por Nomina ?")
              .msg("Indicar Asociaciones"),
          ctl::string("?ASOCIACION:LABEL", "ASOCIACION", {76, 58, 50, 10}),
          ctl::prompt("?GLO:ASOCIACION_H:PROMPT", "Hasta:", {100, 72, 24, 10}),
          ctl::entry("?GLO:ASOCIACION_H", "@s4", {126, 72, 30, 10})
              .tip("Asociación")
              .msg("Límite Superior"),
          ctl::button("?CallLookup:2", "...", {158, 71, 12, 12}),
          ctl::prompt("?GLO:ASOCIACION_D:PROMPT", "Desde:", {14, 72, 24, 10}),
          ctl::entry("?GLO:ASOCIACION_D", "@s4", {40, 72, 30, 10})
              .tip("Asociación")
              .msg("Límite Inferior"),
          ctl::button("?CallLookup", "...", {72, 71, 12, 12}),
          ctl::button("?Close", "Cancelar", {40, 98, 50, 16}).withIcon("cancelar.ico"),
          ctl::button("?OkButton", "Informe", {100, 98, 50, 16}),
      }};
  return layout;
}

}  // namespace qaru::layouts
