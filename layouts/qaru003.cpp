/*
 * Describes the employee browse window: a list with code, name and sex columns, a surname entry
 * under it and a row of buttons below the sheet.
 */
#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

const WindowLayout& qaru003() {
  // The prompt and the entry belong to the tab, but the list is tied to no tab and lies over the
  // sheet by position alone, so moving or resizing the sheet does not carry it along.
  static const WindowLayout layout{
      .caption = "Archivo de Empleados",
      .at = {0, 0, 260, 180},
      .font = {"Arial", 8},
      .resizable = true,
      .controls = {
          ctl::list("?Browse:1",
                    "52L(2)|M~Empleado~@s12@150L(2)|M~Apellido               Nombre~@s35@"
                    "20L(2)|M~Sexo~@s1@",
                    {8, 20, 244, 110})
              .msg("Browsing Records"),
          ctl::button("?Select:2", "&Seleccionar", {8, 158, 56, 14}).withIcon("select.ico"),
          ctl::sheet("?CurrentTab", {4, 4, 252, 150}),
          ctl::tab("?Tab:2", "Apellido").in("?CurrentTab"),
          ctl::prompt("?EMP:APELLIDO:Prompt", "Apellido :", {8, 136}).in("?Tab:2"),
          ctl::entry("?EMP:APELLIDO", "@s25", {50, 136, 110, 10}).msg("Apellido").in("?Tab:2"),
          ctl::button("?Close", "Cancelar", {140, 158, 56, 14}).withIcon("cancelar.ico"),
          ctl::button("?Help", "Ayuda", {200, 158, 52, 14}),
      }};
  return layout;
}

}  // namespace qaru::layouts
