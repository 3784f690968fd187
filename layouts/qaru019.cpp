/*
 * Describes the parameter window for the year range reports: report type, presentation, salary
 * limits, days in the year, and the start and step of the ranges. It is constant data, with some
 * controls hidden at first, so the window's behaviour rests with the code that opens it.
 */
#include "layouts/year_range_layouts.hpp"

namespace qaru::layouts {

// The table is created on the first call and then shared, so showing or hiding a control has to
// happen on the open window and not in this constant layout.
const WindowLayout& qaru019() {
  // The salary radios belong to the option through its name, and their letters need care: T is the
  // minimum, M the maximum, A both and N none. Both limit fields and the seniority class with its
  // lookup button start hidden and stay so until code reveals them. The limits take their places
  // from the shared kRange constants, so other code can use the same positions without copying
  // numbers.
  static const WindowLayout layout{
      .caption = "Parámetros para Informes de Rango de Años",
      .at = {0, 0, 220, 212},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {100, 6, 80, 10})
              .values("1", "0")
              .msg("Incluir empleados retirados"),
          ctl::check("?GLO:SALTO", "Salto de Página?", {100, 18, 80, 10}).values("1", "0"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Tipo de Informe:", {30, 32}),
          ctl::dropList("?GLO:TIPO_INF", "Años de Servicio|Edad|Indemnizacion", {100, 32, 80, 10})
              .tip("Tipo de Informe")
              .msg("Tipo de información"),
          ctl::prompt("?GLO:TIP_PR:PROMPT", "Presentación:", {30, 46}),
          ctl::dropList("?GLO:TIP_PR", "Detalle|Resumen|Completo", {100, 46, 80, 10})
              .tip("Presentacion")
              .msg("Forma de Presentación"),
          ctl::option("?GLO:TOPE", "Tope Salarial", {14, 62, 192, 30}).msg("Clasificar por Salario"),
          ctl::radio("?GLO:TOPE:RADIO1", "Tope Minimo", "T", {22, 75, 50, 10}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO2", "Maximo", "M", {78, 75, 38, 10}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO3", "Ninguno", "N", {120, 75, 40, 10}).in("?GLO:TOPE"),
          ctl::radio("?GLO:TOPE:RADIO4", "Ambos", "A", {164, 75, 36, 10}).in("?GLO:TOPE"),
          ctl::prompt("?GLO:TOPE_MINIMO:PROMPT", "Tope Minimo :", kRangeMinimumPromptHome).hidden(),
          ctl::entry("?GLO:TOPE_MINIMO", "@n11", kRangeMinimumEntryHome)
              .tip("Tope Minimo")
              .msg("Valor mínimo de Salario")
              .hidden(),
          ctl::prompt("?GLO:TOPE_MAXIMO:PROMPT", "Tope Maximo :", kRangeMaximumPromptHome).hidden(),
          ctl::entry("?GLO:TOPE_MAXIMO", "@n11", kRangeMaximumEntryHome)
              .tip("Tope Maximo")
              .msg("Valor máximo de Salario")
              .hidden(),
          ctl::prompt("?GLO:CLASE_ANTG:PROMPT", "Clase de Antiguedad:", {30, 128}).hidden(),
          ctl::entry("?GLO:CLASE_ANTG", "@s2", {100, 128, 24, 10}).hidden(),
          ctl::button("?CallLookup:2", "...", {126, 127, 12, 12}).hidden(),
          ctl::prompt("?GLO:DIAS_ANO:PROMPT", "Dias del Año:", {30, 142}),
          ctl::dropList("?GLO:DIAS_ANO", "365|360", {100, 142, 40, 10}),
          ctl::prompt("?GLO:INICIO:PROMPT", "Iniciar en:", {30, 156}),
          ctl::entry("?GLO:INICIO", "@n-4", {100, 156, 30, 10}).tip("Comenzar en"),
          ctl::prompt("?GLO:INCREMENTO:PROMPT", "Incrementos de:", {30, 170}),
          ctl::entry("?GLO:INCREMENTO", "@n-4", {100, 170, 30, 10}).tip("Intervalos"),
          ctl::button("?Button2", "Informe", {50, 188, 50, 16}),
          ctl::button("?Close", "Cancelar", {120, 188, 50, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
