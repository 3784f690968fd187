#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

// The date entries lie below the limit entries; the form moves them up and
// shows them in place of the limits for a date row.
const WindowLayout& qaru002() {
  static const WindowLayout layout{
      .caption = "Asignar Clasificacion",
      .at = {0, 0, 220, 130},
      .font = {"Arial", 8},
      .controls = {
          ctl::string("?STRING1", "Clasificacion :", {8, 8}),
          withPicture(ctl::string("?QCL:CLASIFICA", "", {62, 8, 90, 10}), "@s20"),
          ctl::prompt("?QCL:CNS:PROMPT", "Prioridad", {8, 22}),
          ctl::spin("?QCL:CNS", "@n3", {62, 22, 30, 10}).range(0, 999).msg("Prioridad"),
          withPicture(ctl::string("?QCL:CAMPO", "", {8, 36, 180, 10}), "@s40"),
          ctl::string("?STRING4", "Desde", {30, 50}),
          ctl::string("?STRING5", "Hasta", {130, 50}),
          ctl::entry("?QCL:DESDE", "@s20", {8, 62, 84, 10}).msg("Desde").tip("Límite inferior"),
          ctl::button("?Button3", "...", {94, 61, 12, 12}),
          ctl::entry("?QCL:HASTA", "@s20", {110, 62, 84, 10}).msg("Hasta").tip("Límite Superior"),
          ctl::button("?Button4", "...", {196, 61, 12, 12}),
          ctl::entry("?glo:f_d", "@d6.", {8, 80, 60, 10}).msg("Desde"),
          ctl::entry("?glo:f_h", "@d6.", {110, 80, 60, 10}).msg("Al :"),
          ctl::button("?Button2", "Aceptar", {50, 104, 50, 16}).withIcon("Aceptar.ICO"),
          ctl::button("?Cancel", "Cancelar", {120, 104, 50, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
