/*
 * Describes the association, severance, exit and vacation tables to the data layer, tying each
 * database column to a member of its record structure. Each table function builds its definition
 * on the first call and returns the same one afterwards. The macro after it defines the buffer
 * declared for that structure in the header.
 */
#include "platform/dictionary/benefit_tables.hpp"

namespace qaru::dict {

const data::TableDef& aseTable() {
  using T = Ase;
  // A static local is initialised once, on the first call, even if several threads arrive
  // together. The returned reference stays good because the owner of the table is kept here.
  static const auto h =
      makeTable("ASE",
                {col(field<&T::membershipEmployeeCode>("MembershipEmployeeCode"), "EMPLEADO"),
                 col(field<&T::asociacion>("ASOCIACION")),
                 col(field<&T::membershipSubCode>("MembershipSubCode"), "SUBCODIGO"),
                 col(field<&T::vr_fijo>("VR_FIJO"))},
                {{"ASELLAVE", {"MembershipEmployeeCode", "ASOCIACION", "MembershipSubCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Ase, ase)

const data::TableDef& ascpTable() {
  using T = Ascp;
  // Key parts are given by field name, not column name: LinkSubCode here, although the column is
  // SUBCODIGO. Renaming a field means changing it in the key as well.
  static const auto h =
      makeTable("ASCP",
                {col(field<&T::linkAssociationCode>("LinkAssociationCode"), "ASOCIACION"),
                 col(field<&T::linkSubCode>("LinkSubCode"), "SUBCODIGO"),
                 col(field<&T::linkDescription>("LinkDescription"), "DESCRIPCION")},
                {{"ASCPLLAVE", {"LinkAssociationCode", "LinkSubCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Ascp, ascp)

const data::TableDef& cesTable() {
  using T = Ces;
  // F_LIQ goes through dateField because the structure holds the date as a plain integer. Being
  // part of the key, it lets one employee have liquidations of several dates.
  static const auto h =
      makeTable("CES",
                {col(field<&T::empleado>("EMPLEADO")), col(dateField<&T::f_liq>("F_LIQ")),
                 col(field<&T::ces_con>("CES_CON")), col(field<&T::int_con>("INT_CON")),
                 col(field<&T::severancePaymentStatus>("SeverancePaymentStatus"), "ESTADO_PAGO"),
                 col(field<&T::severanceType>("SeveranceType"), "TIPO"),
                 col(field<&T::severanceDeduction>("SeveranceDeduction"), "DEDUCCION"),
                 col(field<&T::severanceFactorA>("SeveranceFactorA"), "FACTOR_A"),
                 col(field<&T::severanceFactorB>("SeveranceFactorB"), "FACTOR_B")},
                {{"CESLLAVE", {"EMPLEADO", "F_LIQ"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Ces, ces)

const data::TableDef& lqeTable() {
  using T = Lqe;
  // The key mixes both naming styles: EMPLEADO has the same field and column name, while
  // ExitRecordDate stands for column F_RETIRO.
  static const auto h =
      makeTable("LQE",
                {col(field<&T::empleado>("EMPLEADO")),
                 col(dateField<&T::exitRecordDate>("ExitRecordDate"), "F_RETIRO"),
                 col(field<&T::exitRecordReasonCode>("ExitRecordReasonCode"), "MOTIVO")},
                {{"LQELLAVE", {"EMPLEADO", "ExitRecordDate"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Lqe, lqe)

const data::TableDef& vacTable() {
  using T = Vac;
  // ANO is an ordinary number, so it uses field and not dateField. ESTADO is outside the key.
  static const auto h = makeTable("VAC",
                                  {col(field<&T::empleado>("EMPLEADO")), col(field<&T::ano>("ANO")),
                                   col(field<&T::estado>("ESTADO"))},
                                  {{"VACLLAVE", {"EMPLEADO", "ANO"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Vac, vac)

}  // namespace qaru::dict
