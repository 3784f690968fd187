/*
 * Describes the payroll tables to the file managers and to TableWriter: which fields the record
 * has, in what order, under which SQL columns and with which keys. The place of a col entry is the
 * field index that keys and lookup use, so makeTable recomputes the key indexes when entries are
 * reordered. No key here is marked non-unique, so the first one listed becomes the table's primary
 * key. Month and period codes repeat from year to year, which is why the keys that hold them also
 * hold the year.
 */
#include "platform/dictionary/payroll_tables.hpp"

namespace qaru::dict {

const data::TableDef& tnmTable() {
  using T = Tnm;
  // A lookup that misses leaves this buffer cleared, so a caller must test the answer before
  // dividing by DIVISOR_A or DIVISOR_B.
  static const auto h =
      makeTable("TNM",
                {col(field<&T::payrollTypeCode>("PayrollTypeCode"), "TIPO_NOM"),
                 col(field<&T::payrollTypeDescription>("PayrollTypeDescription"), "DESCRIPCION"),
                 col(field<&T::payrollTypeMultiplier>("PayrollTypeMultiplier"), "MULTIPLICADOR"),
                 col(field<&T::payrollTypeDivisorA>("PayrollTypeDivisorA"), "DIVISOR_A"),
                 col(field<&T::payrollTypeDivisorB>("PayrollTypeDivisorB"), "DIVISOR_B")},
                {{"TNMLLAVE", {"PayrollTypeCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Tnm, tnm)

const data::TableDef& jorTable() {
  using T = Jor;
  // The factor multiplies a salary, so a caller that ignores a missed lookup would work with the
  // cleared factor instead of a real one.
  static const auto h =
      makeTable("JOR",
                {col(field<&T::workingDayType>("WorkingDayType"), "JORNADA"),
                 col(field<&T::workingDayDescription>("WorkingDayDescription"), "DESCRIPCION"),
                 col(field<&T::workingDayFactor>("WorkingDayFactor"), "FACTOR")},
                {{"JORLLAVE", {"WorkingDayType"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Jor, jor)

const data::TableDef& nomTable() {
  using T = Nom;
  // A class code means something only within its payroll type: the same CLASE_NOM may appear under
  // two types as two payrolls.
  static const auto h = makeTable("NOM",
                                  {col(field<&T::payrollTypeKey>("PayrollTypeKey"), "TIPO_NOM"),
                                   col(field<&T::payrollClassKey>("PayrollClassKey"), "CLASE_NOM"),
                                   col(field<&T::descripcion>("DESCRIPCION"))},
                                  {{"NOMLLAVE", {"PayrollTypeKey", "PayrollClassKey"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Nom, nom)

const data::TableDef& cprTable() {
  using T = Cpr;
  // F_INI and F_FIN are plain 32-bit integers in the record, so dateField has to mark them as
  // dates; with field they would pass for ordinary numbers and be stored as such. MES and PERIODO
  // are texts, so key order is calendar order only when codes have equal width, as 02 before 10.
  static const auto h = makeTable(
      "CPR",
      {col(field<&T::calendarPayrollType>("CalendarPayrollType"), "TIPO_NOM"),
       col(field<&T::calendarPayrollClass>("CalendarPayrollClass"), "CLASE_NOM"),
       col(field<&T::calendarYear>("CalendarYear"), "ANO"), col(field<&T::mes>("MES")),
       col(field<&T::periodo>("PERIODO")), col(dateField<&T::f_ini>("F_INI")),
       col(dateField<&T::f_fin>("F_FIN"))},
      {{"CPRLLAVE",
        {"CalendarPayrollType", "CalendarPayrollClass", "CalendarYear", "MES", "PERIODO"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Cpr, cpr)

const data::TableDef& cptTable() {
  using T = Cpt;
  // By the rule in the header a kind other than 1 is a deduction, and that includes the blank kind
  // left by a missed lookup.
  static const auto h = makeTable("CPT",
                                  {col(field<&T::conceptCode>("ConceptCode"), "CONCEPTO"),
                                   col(field<&T::descripcion>("DESCRIPCION")),
                                   col(field<&T::conceptKind>("ConceptKind"), "TIPO")},
                                  {{"CPTLLAVE", {"ConceptCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Cpt, cpt)

const data::TableDef& acuTable() {
  using T = Acu;
  // Both keys hold the same seven fields in a different order. The first serves reading one
  // employee through the periods and becomes the primary key; the second serves reading one
  // payroll period across concepts and employees. With EMPLEADO third in the list and TIPO first,
  // ACULLAVE resolves to the indexes 2, 0, 1, 4, 5, 6, 3.
  static const auto h = makeTable(
      "ACU",
      {col(field<&T::tipo>("TIPO")), col(field<&T::clase>("CLASE")),
       col(field<&T::empleado>("EMPLEADO")), col(field<&T::concepto>("CONCEPTO")),
       col(field<&T::ano>("ANO")), col(field<&T::mes>("MES")), col(field<&T::periodo>("PERIODO")),
       col(field<&T::horas>("HORAS")), col(field<&T::valor>("VALOR"))},
      {{"ACULLAVE", {"EMPLEADO", "TIPO", "CLASE", "ANO", "MES", "PERIODO", "CONCEPTO"}},
       {"ACULLAVE2", {"TIPO", "CLASE", "ANO", "MES", "PERIODO", "CONCEPTO", "EMPLEADO"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Acu, acu)

const data::TableDef& hccTable() {
  using T = Hcc;
  // Payroll type and class are not in this table, so a row stands for a cost centre and concept
  // over the whole period, whichever payrolls contributed to it.
  static const auto h = makeTable(
      "HCC",
      {col(field<&T::ano>("ANO")), col(field<&T::mes>("MES")), col(field<&T::periodo>("PERIODO")),
       col(field<&T::ccosto>("CCOSTO")), col(field<&T::concepto>("CONCEPTO")),
       col(field<&T::horas>("HORAS")), col(field<&T::valor>("VALOR"))},
      {{"HCCLLAVE", {"ANO", "MES", "PERIODO", "CCOSTO", "CONCEPTO"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Hcc, hcc)

const data::TableDef& chqTable() {
  using T = Chq;
  // The cheque number closes the key, so one employee can have several cheques in the same payroll
  // period. A lookup of one cheque therefore needs all seven values.
  static const auto h = makeTable(
      "CHQ",
      {col(field<&T::tipo>("TIPO")), col(field<&T::clase>("CLASE")), col(field<&T::ano>("ANO")),
       col(field<&T::mes>("MES")), col(field<&T::periodo>("PERIODO")),
       col(field<&T::empleado>("EMPLEADO")), col(field<&T::valor>("VALOR")),
       col(field<&T::banco>("BANCO")), col(field<&T::n_cheque>("N_CHEQUE"))},
      {{"CHQLLAVE", {"TIPO", "CLASE", "ANO", "MES", "PERIODO", "EMPLEADO", "N_CHEQUE"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Chq, chq)

const data::TableDef& cadTable() {
  using T = Cad;
  // A concept may belong to several groupings, with its own sign and percentage in each, but has
  // one row per grouping.
  static const auto h =
      makeTable("CAD",
                {col(field<&T::agrupacion>("AGRUPACION")), col(field<&T::concepto>("CONCEPTO")),
                 col(field<&T::cadSign>("CadSign"), "SIGNO"),
                 col(field<&T::cadPercentage>("CadPercentage"), "PORCENTAJE")},
                {{"CADLLAVE", {"AGRUPACION", "CONCEPTO"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Cad, cad)

}  // namespace qaru::dict
