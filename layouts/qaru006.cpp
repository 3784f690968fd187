/*
 * Builds the window of the two employee choosers, with its list of classification fields and their
 * limits. One function describes it and each chooser keeps its own copy, so a change to the
 * description reaches both windows.
 */
#include "layouts/criteria_layouts.hpp"

namespace qaru::layouts {

// The employee choosers' window; the general chooser and the social-security
// chooser each have their own resource of it.
WindowLayout employeeChooserLayout() {
  return WindowLayout{
      .caption = "Seleccion de Campos de Clasificación",
      .at = {0, 0, 380, 200},
      .font = {"Arial", 8},
      .controls = {
          ctl::sheet("?CurrentTab", {4, 4, 372, 168}),
          ctl::tab("?Tab:1", "Campos de Clasificación").in("?CurrentTab"),
          ctl::list("?LIST1",
                    "34R(2)|M~Prioridad~@n3@80L(2)|M~Clasificacion~@s20@80L(2)|M~Desde~@s20@"
                    "80L(2)|M~Hasta~@s20@160L(2)|M@s40@",
                    {10, 22, 360, 144})
              .in("?Tab:1"),
          ctl::button("?Button2", "Indicar Clasificación", {40, 178, 90, 16}),
          ctl::button("?Button3", "Continuar", {150, 178, 80, 16}),
          ctl::button("?Cancel", "Cancelar", {250, 178, 80, 16}).withIcon("cancelar.ico"),
      }};
}

const WindowLayout& qaru006() {
  static const WindowLayout layout = employeeChooserLayout();
  return layout;
}

// Holds a separate object from qaru006(), though equal in content, so the two can be told apart by
// address.
const WindowLayout& qaru056() {
  static const WindowLayout layout = employeeChooserLayout();
  return layout;
}

}  // namespace qaru::layouts
