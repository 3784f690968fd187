/*
 * Pairs plain buffer structs with the definitions that map them to SQL columns, so a test can
 * create a table, write rows from a struct and read them back into one. Each definition is a
 * function-local static, built on the first call and handed out by reference; the record it points
 * at is static too, so the pointer stays good. Columns and keys refer to fields by position, so
 * the field list, the column list and the key numbers have to change together.
 */
#pragma once
// Small tables shaped like the suite's employees, salary history, raise
// motives and cities, for the data-layer tests.
#include <cstdint>

#include "framework/data/table_def.hpp"
#include "framework/runtime/record.hpp"

namespace qaru::data::samples {

struct Emp {
  CString<21> empleado;
  CString<161> apellido;
  CString<161> nombre;
  CString<21> area;
  CString<21> dpto;
  // Dates are kept as numbers, with 0 for a blank or unknown one.
  std::int32_t fIngreso = 0;
  std::int32_t fUltSalar = 0;
  std::int16_t nroHijos = 0;
  String<2> estado;
  CString<6> ciudad;
};

struct Hsl {
  CString<21> empleado;
  std::int32_t fAumento = 0;
  double salario = 0;
  CString<3> codMotivo;
};

struct Tmt {
  CString<3> code;
  CString<121> motivo;
};

struct Ciu {
  CString<6> code;
  CString<161> nombre;
};

inline const TableDef& empTable() {
  static const RecordDef rec{"EMP",
                             {field<&Emp::empleado>("EMPLEADO"), field<&Emp::apellido>("APELLIDO"),
                              field<&Emp::nombre>("NOMBRE"), field<&Emp::area>("AREA"), field<&Emp::dpto>("DPTO"),
                              dateField<&Emp::fIngreso>("F_INGRESO"), dateField<&Emp::fUltSalar>("F_ULT_SALAR"),
                              field<&Emp::nroHijos>("NRO_HIJOS"), field<&Emp::estado>("ESTADO"),
                              field<&Emp::ciudad>("CIUDAD")}};
  // EMPLLAVE is field 0 and unique; EMPLLAVE5 is fields 1, 2 and 0 (APELLIDO, NOMBRE, EMPLEADO)
  // and is marked as not unique.
  static const TableDef t{"EMP",
                          &rec,
                          {"EMPLEADO", "APELLIDO", "NOMBRE", "AREA", "DPTO", "F_INGRESO", "F_ULT_SALAR", "NRO_HIJOS",
                           "ESTADO", "CIUDAD"},
                          {{"EMPLLAVE", {0}, true}, {"EMPLLAVE5", {1, 2, 0}, false}},
                          {0}};
  return t;
}

inline const TableDef& hslTable() {
  static const RecordDef rec{"HSL",
                             {field<&Hsl::empleado>("EMPLEADO"), dateField<&Hsl::fAumento>("F_AUMENTO"),
                              field<&Hsl::salario>("SALARIO"), field<&Hsl::codMotivo>("COD_MOTIVO")}};
  // The key is employee plus date, so joining on its first field alone yields one row per raise.
  static const TableDef t{"HSL", &rec, {"EMPLEADO", "F_AUMENTO", "SALARIO", "COD_MOTIVO"},
                          {{"HSLLLAVE", {0, 1}, true}}, {0, 1}};
  return t;
}

inline const TableDef& tmtTable() {
  // The field name differs from its column, CODIGO; the two are matched by position.
  static const RecordDef rec{"TMT", {field<&Tmt::code>("RaiseMotiveCode"), field<&Tmt::motivo>("MOTIVO")}};
  static const TableDef t{"TMT", &rec, {"CODIGO", "MOTIVO"}, {{"TMTLLAVE", {0}, true}}, {0}};
  return t;
}

inline const TableDef& ciuTable() {
  static const RecordDef rec{"CIU", {field<&Ciu::code>("CityCode"), field<&Ciu::nombre>("NOMBRE")}};
  static const TableDef t{"CIU", &rec, {"CODIGO", "NOMBRE"}, {{"CIULLAVE", {0}, true}}, {0}};
  return t;
}

}  // namespace qaru::data::samples
