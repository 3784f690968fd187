/*
 * Describes a parameter dialog purely as data: caption, size, font and a list of controls made by
 * the ctl helpers. Nothing is read, checked or stored here. Inputs are identified by their
 * "?GLO:..." name strings, a prompt repeats its input's name with ":PROMPT" added, and a drop list
 * keeps its choices in one string split by "|".
 */
#include "layouts/qaru068.hpp"

#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

const WindowLayout& qaru068() {
  // Built on the first call and then shared, so the reference stays valid for the rest of the run
  // and callers cannot alter it.
  static const WindowLayout layout{
      .caption = "Estado del Personal",
      .at = {0, 0, 190, 126},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", {66, 6, 0, 0}).values("1", "0"),
          ctl::check("?GLO:SALTO", "Salto de Página?", {66, 18, 0, 0}).values("1", "0"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Tipo de Informe :", {10, 32}),
          ctl::dropList("?GLO:TIPO_INF", "Mayor N años|Retirados|Ingresados|Activo",
                        {66, 32, 100, 10})
              .msg("Tipo de Informe")
              .tip("Tipo de Información"),
          ctl::prompt("?GLO:TIPO_INFOR:PROMPT", "Clase de Informe :", {10, 46}),
          ctl::dropList("?GLO:TIPO_INFOR", "General|Ultimo Ano Vacaciones", {66, 46, 100, 10})
              .msg("Tipo de Informe"),
          ctl::prompt("?GLO:POS:PROMPT", "Edad:", {10, 60}),
          ctl::entry("?GLO:POS", "@n-4", {66, 60, 30, 10}),
          ctl::prompt("?GLO:DIAS_ANO:PROMPT", "Dias del Año:", {10, 74}),
          ctl::dropList("?GLO:DIAS_ANO", "365|360", {66, 74, 40, 10}).tip("Días del año"),
          withPicture(ctl::string("?GLO:PARAM", "", {10, 88, 170, 10}), "@s60"),
          ctl::button("?BUTTON2", "Informe", {40, 104, 50, 16}),
          ctl::button("?CLOSE", "Cancelar", {100, 104, 50, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
