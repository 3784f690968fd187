/*
 * Describes the parameter window of the social-security report as one constant table of controls.
 * The four radios are tied by name to the option box and carry T, M, A or N as its value. The
 * minimum and maximum cap fields take their places from the rectangles in the header, so code that
 * moves them can put them back.
 */
#include "layouts/qaru055.hpp"

namespace qaru::layouts {

const WindowLayout& qaru055() {
  // Built on the first call and shared by later ones, so the reference stays good until the
  // program ends. The homes are rows 57 and 71, with kCapMiddleRow, 64, halfway between.
  static const WindowLayout layout{
      .caption = "Seguridad Social",
      .at = {0, 0, 180, 118},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados ?", {52, 8, 80, 10}).values("1", "0"),
          ctl::option("?GLO:TOPE", "Seleccionar Topes", {10, 22, 160, 28}),
          ctl::radio("?GLO:TOPE:RADIO1", "&Tope Mínimo", "T", {16, 34, 44, 10}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO2", "&Máximo", "M", {62, 34, 34, 10}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO3", "&Ambos", "A", {98, 34, 30, 10}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO4", "&Ninguno", "N", {130, 34, 36, 10}).in("?GLO:TOPE"),
          ctl::prompt("?GLO:TOPE_MINIMO:PROMPT", "Tope Minimo:", kMinimumPromptHome),
          ctl::entry("?GLO:TOPE_MINIMO", "@n11", kMinimumEntryHome)
              .msg("Valor mínimo de Salario")
              .tip("Tope Minimo"),
          ctl::prompt("?GLO:TOPE_MAXIMO:PROMPT", "Tope Maximo:", kMaximumPromptHome),
          ctl::entry("?GLO:TOPE_MAXIMO", "@n11", kMaximumEntryHome)
              .msg("Valor máximo de Salario")
              .tip("Tope Maximo"),
          ctl::button("?Close", "Cancelar", {36, 94, 50, 16}).withIcon("cancelar.ico"),
          ctl::button("?Button2", "Informe", {96, 94, 50, 16}),
      }};
  return layout;
}

}  // namespace qaru::layouts
