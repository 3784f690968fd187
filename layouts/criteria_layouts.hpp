#pragma once
// The windows of the criteria: classification choosers, range forms and the
// module's pick lists, one layout per resource module.
#include "framework/window/window.hpp"

namespace qaru::layouts {

const WindowLayout& qaru002();  // ZEBO:FRMQCL, "Asignar Clasificacion"
const WindowLayout& qaru003();  // ZEBO:BRWEMPNOM, "Archivo de Empleados"
const WindowLayout& qaru004();  // ZEBO:ECIVIL
const WindowLayout& qaru005();  // ZEBO:SEXO
const WindowLayout& qaru006();  // ZEBO:WINCLA
const WindowLayout& qaru056();  // ZEBO:WINCLASEGSOCIAL, the same window
const WindowLayout& qaru026();  // ZEB:FRMQCL
const WindowLayout& qaru027();  // ZEBO:BRWAGD
const WindowLayout& qaru028();  // ZEB:WINCLA
const WindowLayout& qaru034();  // ZEBO:FRMQCLH
const WindowLayout& qaru035();  // ZEBO:WINCLAHCC
const WindowLayout& qaru048();  // ZEBO:FRMQCLBCO
const WindowLayout& qaru049();  // ZEBO:WINCLABCO

// A control that shows its variable through a picture (displays, date texts).
inline ControlDef withPicture(ControlDef c, std::string picture) {
  c.picture = std::move(picture);
  return c;
}

// The cost-history and bank choosers' window "Clasificación": the list with
// its column "Campo a Listar", then the buttons.
WindowLayout fieldListChooser(const std::string& classificationHeading,
                              const std::string& fieldPicture, std::vector<ControlDef> buttons);

// The controls the employee and cost-history range forms share, in their
// order, from "Clasificacion :" to the upper limit's "..." button. Only the
// lower limit's tip is spelled differently between the two windows.
std::vector<ControlDef> rangeLimitControls(const std::string& lowerTip);

}  // namespace qaru::layouts
