/*
 * Describes a dialog as constant data: two checkboxes, a drop list, a group of four radio buttons
 * for the cap, the minimum and maximum entries, and two buttons. Nothing here reacts to input; the
 * description is handed out by reference and the code that opens the window acts on it.
 */
#include "layouts/qaru083.hpp"

namespace qaru::layouts {

const WindowLayout& qaru083() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. The cap pairs take their rectangles from the header's constants, so change them there.
  static const WindowLayout layout{
      .caption = "Informe Salarial",
      .at = {0, 0, 185, 138},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluir Retirados", {71, 6, 80, 10}).values("1", "0"),
          ctl::check("?GLO:SALTO", "Salto de página", {71, 17, 80, 10}).values("1", "0"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Tipo de Informe", {35, 30}),
          ctl::dropList("?GLO:TIPO_INF", "Definida|No", {87, 30, 51, 10}).tip("Tipo de Informe"),
          ctl::option("?GLO:TOPE", "Seleccionar", {29, 42, 125, 36}),
          ctl::radio("?GLO:TOPE:RADIO1", "Tope Minimo", "T", {45, 50, 50, 10}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO2", "Máximo", "M", {105, 50, 40, 10}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO3", "Ambos", "A", {45, 62, 50, 10}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO4", "Ninguno", "N", {105, 62, 40, 10}).in("?GLO:TOPE"),
          ctl::prompt("?GLO:TOPE_MINIMO:PROMPT", "Tope Mínimo :", kSalMinimumPromptHome),
          ctl::entry("?GLO:TOPE_MINIMO", "@n11", kSalMinimumEntryHome).tip("Tope Minimo"),
          ctl::prompt("?GLO:TOPE_MAXIMO:PROMPT", "Tope Máximo :", kSalMaximumPromptHome),
          ctl::entry("?GLO:TOPE_MAXIMO", "@n11", kSalMaximumEntryHome).tip("Tope Maximo"),
          ctl::button("?OkButton", "Clasificación", {23, 117, 49, 16}),
          ctl::button("?Close", "Cancelar", {98, 117, 56, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
