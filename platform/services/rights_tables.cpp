/*
 * Builds the definitions of the four rights tables from their record structs, which
 * createRightsTables uses to create them. Each function makes its table once, at the first call,
 * and keeps it in a static, so the returned reference stays valid. The column names must agree
 * with those written out in the SQL of rights_store.cpp.
 */
#include "platform/services/rights_tables.hpp"

#include "platform/dictionary/table_builder.hpp"

namespace qaru::services {

using dict::col;
using dict::makeTable;

const data::TableDef& kwdUsrTable() {
  using T = KwdUsr;
  static const auto h =
      makeTable("KWDUSR",
                {col(field<&T::usuario>("USUARIO")), col(field<&T::nombre>("NOMBRE")),
                 col(field<&T::grupo>("GRUPO"))},
                {{"KWDUSRLLAVE", {"USUARIO"}}});
  return h->table;
}

// The key allows one row per application, subject and procedure, the same three columns grant
// deletes by before it inserts.
const data::TableDef& kwdDerTable() {
  using T = KwdDer;
  static const auto h =
      makeTable("KWDDER",
                {col(field<&T::aplicacion>("APLICACION")), col(field<&T::sujeto>("SUJETO")),
                 col(field<&T::procedimiento>("PROCEDIMIENTO")), col(field<&T::a_adi>("A_ADI")),
                 col(field<&T::a_mod>("A_MOD")), col(field<&T::a_bor>("A_BOR")),
                 col(field<&T::a_veronly>("A_VERONLY"))},
                {{"KWDDERLLAVE", {"APLICACION", "SUJETO", "PROCEDIMIENTO"}}});
  return h->table;
}

const data::TableDef& kwdSprTable() {
  using T = KwdSpr;
  static const auto h =
      makeTable("KWDSPR",
                {col(field<&T::aplicacion>("APLICACION")),
                 col(field<&T::procedimiento>("PROCEDIMIENTO")), col(field<&T::modo>("MODO"))},
                {{"KWDSPRLLAVE", {"APLICACION", "PROCEDIMIENTO"}}});
  return h->table;
}

// The group is part of the key, so each group can have its own letters for the same control.
const data::TableDef& kwdSccTable() {
  using T = KwdScc;
  static const auto h = makeTable(
      "KWDSCC",
      {col(field<&T::aplicacion>("APLICACION")), col(field<&T::procedimiento>("PROCEDIMIENTO")),
       col(field<&T::control>("CONTROL")), col(field<&T::grupo>("GRUPO")),
       col(field<&T::noejec>("NOEJEC")), col(field<&T::ver>("VER"))},
      {{"KWDSCCLLAVE", {"APLICACION", "PROCEDIMIENTO", "CONTROL", "GRUPO"}}});
  return h->table;
}

}  // namespace qaru::services
