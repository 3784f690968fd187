/*
 * Describes a parameter dialog as constant data: two checks, two drop lists, a group of four
 * radios, two amount entries and two buttons. It holds no behaviour; showing, hiding or moving
 * controls is left to the code that opens the window. The positions of the amount prompts and
 * entries come from constants in the header, so that such code can use the same numbers.
 */
#include "layouts/qaru072.hpp"

namespace qaru::layouts {

// The radios stand for the values T, M, A and N and are tied to the option box by
// .in("?GLO:TOPE"). They also have to fit inside it: the box spans x 12 to 168 and y 60 to 86, and
// the last radio ends at x 134 + 32 = 166 and y 72 + 10 = 82.
const WindowLayout& qaru072() {
  // One constant object serves all calls, so a pair moved on screen cannot be recorded here and
  // the design places stay intact.
  static const WindowLayout layout{
      .caption = "Seleccionar Topes Salariales",
      .at = {0, 0, 180, 146},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {60, 6, 90, 10})
              .values("1", "0")
              .tip("Incluye Retirados en la generación del reporte"),
          ctl::check("?GLO:SALTO", "Con Salto de Página?", {60, 18, 90, 10})
              .values("1", "0")
              .tip("Por cada Rompimiento Hace un Salto de Página"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Clasificación:", {30, 32}),
          ctl::dropList("?GLO:TIPO_INF", "Definida|Salario", {83, 32, 70, 10})
              .msg("Tipo de Informe")
              .tip("Tipo de clasificación"),
          ctl::prompt("?GLO:CLASIF_INF:PROMPT", "Ordenado por:", {30, 46}),
          ctl::dropList("?GLO:CLASIF_INF", "Ascendente|Descendente", {83, 46, 70, 10})
              .msg("Clasifica Informe")
              .tip("Forma de ordenamiento"),
          ctl::option("?GLO:TOPE", "Tope Salarial", {12, 60, 156, 26}),
          ctl::radio("?GLO:TOPE:RADIO1", "&Tope Minimo", "T", {18, 72, 44, 10}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO2", "&Maximo", "M", {66, 72, 34, 10}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO3", "&Ambos", "A", {102, 72, 30, 10}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO4", "&Ninguno", "N", {134, 72, 32, 10}).in("?GLO:TOPE"),
          ctl::prompt("?GLO:TOPE_MINIMO:PROMPT", "Tope Minimo :", kTopesMinimumPromptHome),
          ctl::entry("?GLO:TOPE_MINIMO", "@n11", kTopesMinimumEntryHome)
              .msg("Valor mínimo de Salario")
              .tip("Tope Minimo"),
          ctl::prompt("?GLO:TOPE_MAXIMO:PROMPT", "Tope Maximo :", kTopesMaximumPromptHome),
          ctl::entry("?GLO:TOPE_MAXIMO", "@n11", kTopesMaximumEntryHome)
              .msg("Valor máximo de Salario")
              .tip("Tope Maximo"),
          ctl::button("?Button2", "Informe", {36, 124, 50, 16}),
          ctl::button("?Close", "Cancelar", {96, 124, 50, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
