/*
 * Describes the parameter window for employee groupings: the kind of data, the salary limit rule
 * with its two amounts, and two switches. The table is constant and shared after the first call.
 */
#include "layouts/qaru029.hpp"

namespace qaru::layouts {

const WindowLayout& qaru029() {
  using namespace ogr;
  // The positions with k names come from the ogr namespace, so code that includes the header can
  // refer to the same places; the literal ones belong to this table alone. The limit rule is a
  // list of texts here, in the order minimum, maximum, both, none, and reordering it changes what
  // a stored position would mean. String1 starts without text.
  static const WindowLayout layout{
      .caption = "Agrupaciones de los empleados",
      .at = {0, 0, 178, 104},
      .font = {"Arial", 8},
      .controls = {
          ctl::check("?GLO:RETIRADOS", "Incluye Retirados?", kRetirados).values("1", "0"),
          ctl::check("?GLO:SALTO", "Salto Página?", kSalto).values("1", "0"),
          ctl::prompt("?GLO:TIPO_INF:PROMPT", "Tipo de Datos:", kTipoPrompt),
          ctl::dropList("?GLO:TIPO_INF", "Personales|Empresa|Salario", kTipo)
              .msg("Tipo de Informe")
              .tip("Datos a utilizar"),
          ctl::string("?String1", "", {35, 64, 0, 0}),
          ctl::prompt("?GLO:CLASIFICA:PROMPT", "Tope Salarial:", {39, 38, 0, 0}),
          ctl::prompt("?GLO:TOPE_MINIMO:PROMPT", "Tope Minimo :", kMinimoPrompt),
          ctl::dropList("?GLO:CLASIFICA", "Tope Minimo|Tope Maximo|Ambos|Ninguno", {87, 38, 57, 10})
              .msg("Clasificado por")
              .tip("Clasificar por Salario"),
          ctl::entry("?GLO:TOPE_MINIMO", "@n11", kMinimo)
              .msg("Tope Minimo")
              .tip("Valor mínimo de Salario"),
          ctl::prompt("?GLO:TOPE_MAXIMO:PROMPT", "Tope Maximo :", kMaximoPrompt),
          ctl::entry("?GLO:TOPE_MAXIMO", "@n11", kMaximo)
              .msg("Tope Maximo")
              .tip("Valor máximo de Salario"),
          ctl::button("?OkButton", "Informe", {30, 83, 39, 14}),
          ctl::button("?Close", "Cancelar", {98, 83, 0, 16}).withIcon("cancelar.ico"),
      }};
  return layout;
}

}  // namespace qaru::layouts
