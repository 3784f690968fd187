/*
 * Describes the employee table and the salary history table: each column name is bound to a record
 * member, and the keys are listed by column name. A table is built on the first call of its
 * function and the same one is returned from then on, which Writers relies on, since it keeps its
 * writers by the table's address. The two macro lines at the end define the buffers that go with
 * the records.
 */
#include "platform/dictionary/employee_tables.hpp"

namespace qaru::dict {

// Keys name their columns as plain text, so a column renamed in the list must be renamed in the
// keys too; the compiler checks the member pointers but not these strings. The last column alone
// gives col a second name, HORAS_BASE, beside its field name EmployeeHoursBase.
const data::TableDef& empTable() {
  using T = Emp;
  static const auto h =
      makeTable("EMP",
                {col(field<&T::empleado>("EMPLEADO")),
                 col(field<&T::apellido>("APELLIDO")),
                 col(field<&T::nombre>("NOMBRE")),
                 col(field<&T::sexo>("SEXO")),
                 col(dateField<&T::f_ingreso>("F_INGRESO")),
                 col(dateField<&T::f_antiguedad>("F_ANTIGUEDAD")),
                 col(field<&T::area>("AREA")),
                 col(field<&T::oficio>("OFICIO")),
                 col(field<&T::tipo_nom>("TIPO_NOM")),
                 col(field<&T::clase_nom>("CLASE_NOM")),
                 col(field<&T::turno>("TURNO")),
                 col(field<&T::horario>("HORARIO")),
                 col(field<&T::rel_laboral>("REL_LABORAL")),
                 col(field<&T::rel_sindical>("REL_SINDICAL")),
                 col(field<&T::grupo>("GRUPO")),
                 col(field<&T::subgrupo>("SUBGRUPO")),
                 col(field<&T::docto_ident>("DOCTO_IDENT")),
                 col(field<&T::clase_docto>("CLASE_DOCTO")),
                 col(field<&T::formapago>("FORMAPAGO")),
                 col(field<&T::banco>("BANCO")),
                 col(field<&T::cta_bco>("CTA_BCO")),
                 col(field<&T::tipo_cta>("TIPO_CTA")),
                 col(field<&T::dpto>("DPTO")),
                 col(field<&T::ccosto>("CCOSTO")),
                 col(field<&T::estado>("ESTADO")),
                 col(dateField<&T::f_nace>("F_NACE")),
                 col(field<&T::nro_hijos>("NRO_HIJOS")),
                 col(dateField<&T::f_retiro>("F_RETIRO")),
                 col(field<&T::est_civil>("EST_CIVIL")),
                 col(dateField<&T::f_ult_salar>("F_ULT_SALAR")),
                 col(dateField<&T::f_jubilado>("F_JUBILADO")),
                 col(field<&T::tp_contr>("TP_CONTR")),
                 col(field<&T::grupo_rh>("GRUPO_RH")),
                 col(field<&T::jornada>("JORNADA")),
                 col(field<&T::direccion>("DIRECCION")),
                 col(field<&T::telefono>("TELEFONO")),
                 col(field<&T::ciudad>("CIUDAD")),
                 col(field<&T::ubicacion>("UBICACION")),
                 col(field<&T::nivel>("NIVEL")),
                 col(field<&T::seccion>("SECCION")),
                 col(field<&T::suc_cia>("SUC_CIA")),
                 col(field<&T::clase_emp>("CLASE_EMP")),
                 col(field<&T::division>("DIVISION")),
                 col(field<&T::subdivision>("SUBDIVISION")),
                 col(field<&T::proyecto>("PROYECTO")),
                 col(field<&T::employeeHoursBase>("EmployeeHoursBase"), "HORAS_BASE")},
                {{"EMPLLAVE", {"EMPLEADO"}},
                 // The name browse orders by surname; the code makes the key unique.
                 {"EMPLLAVE5", {"APELLIDO", "NOMBRE", "EMPLEADO"}}});
  // The static h holds the table for the rest of the run, so the reference stays valid after the
  // return.
  return h->table;
}

// The key puts the employee before the date of the raise, so one employee's salaries lie together
// in date order: raises on days 40 and 10 are read as 10, then 40. Two raises of one employee on
// the same day would have equal keys.
const data::TableDef& hslTable() {
  using T = Hsl;
  static const auto h =
      makeTable("HSL",
                {col(field<&T::empleado>("EMPLEADO")), col(dateField<&T::f_aumento>("F_AUMENTO")),
                 col(field<&T::salario>("SALARIO")), col(field<&T::cod_motivo>("COD_MOTIVO"))},
                {{"HSLLLAVE", {"EMPLEADO", "F_AUMENTO"}}});
  return h->table;
}

// Expanded inside qaru::dict, so the record types need no qualification.
QARU_DICT_DEFINE_BUFFER(Emp, emp)
QARU_DICT_DEFINE_BUFFER(Hsl, hsl)

}  // namespace qaru::dict
