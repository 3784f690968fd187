/*
 * Describes the parameter window of the columnar reports: the report, the value to average, the
 * days of the year and a range of employees. The layout holds only captions, positions and use
 * names, and the code that opens the window must find its controls by those use names.
 */
#include "layouts/qaru001.hpp"

namespace qaru::layouts {

const WindowLayout& qaru001() {
  // Built on the first call and shared by every later one. Each "..." button starts one unit after
  // its entry ends, as with the report entry, 65 + 52 = 117 and the button at 118, so widening an
  // entry means moving its button too.
  static const WindowLayout layout{
      .caption = "Parametros para Informes Columnarios",
      .at = {0, 0, 149, 110},
      .font = {"Arial", 8},
      .controls = {
          ctl::prompt("?GLO:INFORME:PROMPT", "Informe Columnario:", {14, 7}),
          ctl::entry("?GLO:INFORME", "@s20", {65, 7, 52, 9})
              .msg("Informe Columnario:")
              .tip("Seleccionar Informe"),
          ctl::button("?CALLLOOKUP", "...", {118, 6, 12, 10}),
          ctl::prompt("?GLO:TIP_DAT:PROMPT", "Tipo de Promedio :", {18, 20}),
          ctl::dropList("?GLO:TIP_DAT", "Edades|Salario|Antiguedad|Ninguno", {65, 20, 52, 9})
              .msg("Tipo de Dato")
              .tip("Campo para promedio"),
          ctl::prompt("?GLO:DIAS_ANO:PROMPT", "Dias del Año:", {30, 33}),
          ctl::dropList("?GLO:DIAS_ANO", "365|360", {65, 33, 29, 9}).tip("Días del Año"),
          ctl::string("?STRING1", "EMPLEADOS", {68, 47}),
          ctl::prompt("?GLO:E_D:PROMPT:3", "Desde:", {45, 57}),
          // The employee entries show and take 12 characters of a code of up to 20.
          ctl::entry("?GLO:E_D", "@s12", {65, 57, 35, 9}).msg("Empleado").tip("Límite Inferior"),
          ctl::button("?CALLLOOKUP:4", "...", {101, 56, 10, 11}),
          ctl::prompt("?GLO:E_D:PROMPT:4", "Hasta:", {46, 70}),
          ctl::entry("?GLO:E_H", "@s12", {65, 70, 35, 9}).msg("Empleado").tip("Límite Superior"),
          ctl::button("?CALLLOOKUP:5", "...", {101, 69, 10, 11}),
          ctl::button("?OKBUTTON", "Clasificación", {25, 90, 41, 14}),
          ctl::button("?CLOSE", "Cancelar", {83, 90, 0, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
