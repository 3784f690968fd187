/*
 * Supplies the records that expressions are bound to, their field descriptors, the matching table
 * descriptions and a flat row type to fill them from. A test creates the plain structs, binds them
 * through the xxxDef() functions, and calls load for each row. The xxxTable() functions build on
 * the same definitions, so a field's index means the same thing to the evaluator and to a column
 * resolver.
 */
#pragma once
// Small employee, salary-history and system-variable records for the
// expression tests, described with the runtime's field descriptors.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/table_def.hpp"
#include "framework/runtime/date.hpp"
#include "framework/runtime/record.hpp"

namespace qaru::expr::testing {

struct Emp {
  CString<21> empleado;
  CString<41> apellido;
  CString<6> area;
  CString<6> dpto;
  CString<5> tipo_nom;
  CString<5> clase_nom;
  String<2> sexo;  // blank-padded, as a STRING field is
  std::int32_t f_ult_salar = 0;
  std::int32_t f_ingreso = 0;
  std::int32_t hijos = 0;
  double salario = 0;
};

struct Hsl {
  CString<21> empleado;
  std::int32_t f_aumento = 0;
  double salario = 0;
};

struct Vsv {
  CString<41> idvariable;
};

inline const RecordDef& empDef() {
  // The function-local static gives one object with one address. tableColumns finds a field's
  // table by comparing that address with TableDef::record, so a copy of the definition would not
  // be recognised.
  static const RecordDef def{"EMP",
                             {field<&Emp::empleado>("EMPLEADO"), field<&Emp::apellido>("APELLIDO"),
                              field<&Emp::area>("AREA"), field<&Emp::dpto>("DPTO"),
                              field<&Emp::tipo_nom>("TIPO_NOM"), field<&Emp::clase_nom>("CLASE_NOM"),
                              field<&Emp::sexo>("SEXO"),
                              dateField<&Emp::f_ult_salar>("F_ULT_SALAR"), dateField<&Emp::f_ingreso>("F_INGRESO"),
                              field<&Emp::hijos>("HIJOS"), field<&Emp::salario>("SALARIO", FieldType::Real)}};
  return def;
}

inline const RecordDef& hslDef() {
  static const RecordDef def{"HSL",
                             {field<&Hsl::empleado>("EMPLEADO"), dateField<&Hsl::f_aumento>("F_AUMENTO"),
                              field<&Hsl::salario>("SALARIO", FieldType::Real)}};
  return def;
}

inline const RecordDef& vsvDef() {
  static const RecordDef def{"VSV", {field<&Vsv::idvariable>("IDVARIABLE")}};
  return def;
}

// Column names follow the order of the fields, and tableColumns depends on it: it uses a field's
// index directly as the index into the columns.
inline std::vector<std::string> columnsOf(const RecordDef& d) {
  std::vector<std::string> out;
  for (const FieldDef& f : d.fields) out.push_back(f.name);
  return out;
}

inline const data::TableDef& empTable() {
  static const data::TableDef t{"EMP", &empDef(), columnsOf(empDef()), {}, {0}};
  return t;
}
inline const data::TableDef& hslTable() {
  static const data::TableDef t{"HSL", &hslDef(), columnsOf(hslDef()), {}, {0, 1}};
  return t;
}
inline const data::TableDef& vsvTable() {
  static const data::TableDef t{"VSV", &vsvDef(), columnsOf(vsvDef()), {}, {0}};
  return t;
}

// One employee with the salary-history row the view pairs it with.
struct EmpRow {
  const char* empleado;
  const char* apellido;
  const char* area;
  const char* dpto;
  const char* tipo;
  const char* clase;
  const char* sexo;
  Date ultSalar;
  Date ingreso;
  int hijos;
  double salario;
  Date aumento;  // HSL:F_AUMENTO of the paired row
};

// Assigns every field of both records, so nothing survives from an earlier row. The history row
// takes its employee code and salary from the employee; only its date comes from a separate
// member, which lets a test pair an employee with an older row.
inline void load(const EmpRow& r, Emp& e, Hsl& h) {
  e.empleado = r.empleado;
  e.apellido = r.apellido;
  e.area = r.area;
  e.dpto = r.dpto;
  e.tipo_nom = r.tipo;
  e.clase_nom = r.clase;
  e.sexo = r.sexo;
  e.f_ult_salar = r.ultSalar;
  e.f_ingreso = r.ingreso;
  e.hijos = r.hijos;
  e.salario = r.salario;
  h.empleado = r.empleado;
  h.f_aumento = r.aumento;
  h.salario = r.salario;
}

}  // namespace qaru::expr::testing
