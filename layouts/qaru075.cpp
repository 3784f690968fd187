/*
 * Describes a small parameter dialog as constant data: a check, two drop lists, a text entry with
 * a "..." button beside it, and two action buttons. What the buttons do is decided by the code
 * that opens the window.
 */
#include "layouts/headcount_layouts.hpp"

namespace qaru::layouts {

// The "..." button belongs to the entry on its left, which ends at 58 + 80 = 138, two units before
// the button starts. Widening the entry means moving the button.
const WindowLayout& qaru075() {
  static const WindowLayout layout{
      .caption = "Seleccione Campo de Clasificación",
      .at = {0, 0, 160, 92},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {58, 4, 0, 0}).values("1", "0"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Clasificación:", {10, 18}),
          ctl::dropList("?GLO:TIPO_INF", "Definida|No", {58, 18, 52, 9}).msg("Tipo de Informe"),
          ctl::prompt("?GLO:DIAS_ANO:PROMPT", "Dias del Año:", {10, 32}),
          ctl::dropList("?GLO:DIAS_ANO", "365|360", {58, 32, 42, 9}).tip("Días del año"),
          ctl::prompt("?GLO:CAMPO:PROMPT", "Listar por:", {10, 46}),
          ctl::entry("?GLO:CAMPO", "@s20", {58, 46, 80, 9})
              .msg("Campo a Listar")
              .tip("Campo a Listar"),
          ctl::button("?BUTTON3", "...", {140, 45, 12, 11}),
          ctl::button("?OKBUTTON", "Informe", {30, 70, 40, 16}),
          ctl::button("?CLOSE", "Cancelar", {90, 70, 45, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
