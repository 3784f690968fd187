#pragma once
// The four tables of users and rights, as the data layer knows tables: each
// record gives the columns and the unique key that makes the table's DDL on
// both databases.
#include <cstdint>

#include "framework/data/table_def.hpp"
#include "framework/runtime/text.hpp"

namespace qaru::services {

// KWDUSR: a user and the group the per-control rights are kept for.
struct KwdUsr {
  CString<61> usuario;
  CString<61> nombre;
  CString<11> grupo;
};

// KWDDER: the right of a user or a group (SUJETO) to run a procedure ("*": all).
struct KwdDer {
  CString<13> aplicacion;
  CString<61> sujeto;
  CString<61> procedimiento;
  std::int16_t a_adi = 0;
  std::int16_t a_mod = 0;
  std::int16_t a_bor = 0;
  std::int16_t a_veronly = 0;
};

// KWDSPR: the procedure's rights mode ("1": per-control rights apply).
struct KwdSpr {
  CString<13> aplicacion;
  CString<61> procedimiento;
  CString<2> modo;
};

// KWDSCC: a group's right on one control of a procedure.
struct KwdScc {
  CString<13> aplicacion;
  CString<61> procedimiento;
  CString<61> control;
  CString<11> grupo;
  CString<2> noejec;
  CString<2> ver;
};

const data::TableDef& kwdUsrTable();
const data::TableDef& kwdDerTable();
const data::TableDef& kwdSprTable();
const data::TableDef& kwdSccTable();

}  // namespace qaru::services
