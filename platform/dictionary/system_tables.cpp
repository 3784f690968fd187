/*
 * Defines the system variables, the columnar report definitions with their columns, and the
 * records hidden from users. A columnar report spans two tables: its LGJ row gives the filter and
 * order, and the CRG rows with the same INFORME give its columns.
 */
#include "platform/dictionary/system_tables.hpp"

namespace qaru::dict {

const data::TableDef& vsvTable() {
  using T = Vsv;
  static const auto h = makeTable(
      "VSV",
      {col(field<&T::idvariable>("IDVARIABLE")), col(field<&T::descripcion>("DESCRIPCION")),
       col(field<&T::tipo>("TIPO")), col(field<&T::valor>("VALOR"))},
      {{"VSVLLAVE", {"IDVARIABLE"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Vsv, vsv)

const data::TableDef& lgjTable() {
  using T = Lgj;
  // INFORME is the SQL name of ColumnarReportCode here, while in CRG the field itself is called
  // INFORME; code that uses field names must keep the two apart.
  static const auto h = makeTable(
      "LGJ",
      {col(field<&T::columnarReportCode>("ColumnarReportCode"), "INFORME"),
       col(field<&T::columnarReportDescription>("ColumnarReportDescription"), "DESCRIPCION"),
       col(field<&T::columnarReportFilter>("ColumnarReportFilter"), "FILTRO"),
       col(field<&T::columnarReportOrder>("ColumnarReportOrder"), "ORDEN")},
      {{"LGJLLAVE", {"ColumnarReportCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Lgj, lgj)

const data::TableDef& crgTable() {
  using T = Crg;
  // The column number is an integer and the second part of the key, so the columns of one report
  // read in numeric order, 2 before 10, which a text number would reverse.
  static const auto h =
      makeTable("CRG",
                {col(field<&T::informe>("INFORME")),
                 col(field<&T::columnDefNumber>("ColumnDefNumber"), "COLUMNA"),
                 col(field<&T::columnDefHeading1>("ColumnDefHeading1"), "TITULO1"),
                 col(field<&T::columnDefHeading2>("ColumnDefHeading2"), "TITULO2"),
                 col(field<&T::columnDefCondition>("ColumnDefCondition"), "CONDICION")},
                {{"CRGLLAVE", {"INFORME", "ColumnDefNumber"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Crg, crg)

const data::TableDef& rvsTable() {
  using T = Rvs;
  // The concept is last in the key, so the row with a blank concept and those for single concepts
  // of the same employee lie together.
  static const auto h = makeTable(
      "RVS",
      {col(field<&T::usuario>("USUARIO")), col(field<&T::empleado>("EMPLEADO")),
       col(field<&T::concepto>("CONCEPTO"))},
      {{"RVSLLAVE", {"USUARIO", "EMPLEADO", "CONCEPTO"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Rvs, rvs)

}  // namespace qaru::dict
