/*
 * Describes, as fixed data, a dialog that asks for a children count or a range of counts, along
 * with page-break, classification and retired-staff choices.
 */
#include "layouts/qaru044.hpp"

namespace qaru::layouts {

// The lower bound opens at its Home rectangles, y 62, above the upper bound at y 78. The Exact
// rectangles put it at y 70, midway between the two rows, so moving either row means revisiting
// those constants as well.
const WindowLayout& qaru044() {
  // Built once, on the first call. Later calls return the same const object, so a position changed
  // at run time has to be kept elsewhere.
  static const WindowLayout layout{
      .caption = "Información General del Personal",
      .at = {0, 0, 173, 118},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:SALTO", "Salto Página? ", {75, 15, 0, 0})
              .values("1", "0")
              .tip("Con Salto de Página"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Clasificación:", {29, 25}),
          ctl::dropList("?GLO:TIPO_INF", "Definida|No", {75, 25, 72, 10})
              .msg("Tipo de Informe")
              .tip("Tipo de Clasificación"),
          ctl::option("?GLO:TOPE", "Nro de Hijos", {30, 37, 118, 22}),
          ctl::radio("?GLO:TOPE:RADIO1", "Seleccionar", "S", {40, 45, 0, 0}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO2", "Rango", "R", {108, 45, 0, 0}).in("?GLO:TOPE"),
          ctl::prompt("?GLO:TOPE_MINIMO:PROMPT", "Desde:", kChildrenFromPromptHome),
          ctl::entry("?GLO:TOPE_MINIMO", "@n11", kChildrenFromEntryHome)
              .msg("Tope Minimo")
              .tip("Nro mínimo de Hijos"),
          ctl::prompt("?GLO:TOPE_MAXIMO:PROMPT", "Hasta:", {63, 78}),
          ctl::entry("?GLO:TOPE_MAXIMO", "@n11", {89, 78, 32, 11})
              .msg("Tope Maximo")
              .tip("Nro máximo de Hijos"),
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {75, 4, 0, 0})
              .values("1", "0")
              .tip("Incluir empleados retirados"),
          ctl::button("?OkButton", "Aceptar", {26, 98, 0, 16}).withIcon("Aceptar.ICO"),
          ctl::button("?Close", "Cancelar", {86, 98, 0, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
