/*
 * Describes the window that assigns a classification its priority and its lower and upper limits.
 * The lower limit's controls stand on the left and the upper's on the right, each with an entry, a
 * button and a date text.
 */
#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

// The dates are display texts beside each limit's button: only the calendar sets them.
const WindowLayout& qaru026() {
  // Texts wrapped in withPicture start empty and carry a picture for the value shown later. The
  // priority's range of 0 to 999 matches the three digits of its picture, so widening one means
  // widening the other.
  static const WindowLayout layout{
      .caption = "Asignar Clasificacion",
      .at = {0, 0, 260, 110},
      .font = {"Arial", 8},
      .controls = {
          ctl::string("?STRING1", "Clasificacion :", {8, 8}),
          withPicture(ctl::string("?QCL:CLASIFICA", "", {62, 8, 90, 10}), "@s20"),
          ctl::prompt("?GLO:QCL:CNS:PROMPT", "Prioridad", {8, 22}),
          ctl::spin("?QCL:CNS", "@n3", {62, 22, 30, 10}).range(0, 999).msg("Prioridad"),
          withPicture(ctl::string("?QCL:CAMPO", "", {8, 36, 180, 10}), "@s40"),
          ctl::string("?STRING4", "Desde", {30, 50}),
          ctl::string("?STRING5", "Hasta", {150, 50}),
          ctl::entry("?QCL:DESDE", "@s20", {8, 62, 84, 10}).msg("Desde").tip("Límite inferior"),
          ctl::button("?Button3", "...", {94, 61, 12, 12}),
          withPicture(ctl::string("?GLO:F_D", "", {8, 76, 60, 10}), "@d6."),
          ctl::entry("?QCL:HASTA", "@s20", {130, 62, 84, 10}).msg("Hasta").tip("Límite Superior"),
          ctl::button("?Button4", "...", {216, 61, 12, 12}),
          withPicture(ctl::string("?GLO:F_H", "", {130, 76, 60, 10}), "@d6."),
          ctl::button("?Button2", "Aceptar", {60, 90, 50, 16}).withIcon("Aceptar.ICO").defaultButton(),
          ctl::button("?Cancel", "Cancelar", {140, 90, 50, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
