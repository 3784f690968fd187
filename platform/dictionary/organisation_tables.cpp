/*
 * Builds five table definitions and the record buffers that go with them. A definition is made on
 * the first call of its Table function and held in a function-local static, which C++ initialises
 * once even when threads race, so later calls give the same object. Threads therefore share the
 * definitions, while the buffer macro gives each thread its own record. Keys are written with
 * field names, not SQL columns, and makeTable turns them into field positions.
 */
#include "platform/dictionary/organisation_tables.hpp"

namespace qaru::dict {

const data::TableDef& ogrTable() {
  using T = Ogr;
  // DATO is part of the key, so an employee can have several data of one grouping. The employee
  // comes first, which keeps one employee's assignments together in key order.
  static const auto h =
      makeTable("OGR",
                {col(field<&T::groupingEmployeeCode>("GroupingEmployeeCode"), "EMPLEADO"),
                 col(field<&T::agrupacion>("AGRUPACION")), col(field<&T::dato>("DATO"))},
                {{"OGRLLAVE", {"GroupingEmployeeCode", "AGRUPACION", "DATO"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Ogr, ogr)

const data::TableDef& agdTable() {
  using T = Agd;
  static const auto h =
      makeTable("AGD",
                {col(field<&T::datumGroupingCode>("DatumGroupingCode"), "AGRUPACION"),
                 col(field<&T::datumCode>("DatumCode"), "DATO"),
                 col(field<&T::datumDescription>("DatumDescription"), "DESCRIPCION")},
                {{"AGDLLAVE", {"DatumGroupingCode", "DatumCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Agd, agd)

const data::TableDef& dtrTable() {
  using T = Dtr;
  // POR_COMPANIA decides where a reader finds the values of a level, in DTS or in DTX; nothing
  // here enforces the choice.
  static const auto h =
      makeTable("DTR",
                {col(field<&T::levelLabel>("LevelLabel"), "NIVEL"),
                 col(field<&T::levelName>("LevelName"), "NOMBRE"),
                 col(field<&T::levelCompanyFlag>("LevelCompanyFlag"), "POR_COMPANIA")},
                {{"DTRLLAVE", {"LevelLabel"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Dtr, dtr)

const data::TableDef& dtsTable() {
  using T = Dts;
  static const auto h =
      makeTable("DTS",
                {col(field<&T::levelLabel>("LevelLabel"), "NIVEL"),
                 col(field<&T::levelValue>("LevelValue"), "VALOR"),
                 col(field<&T::levelValueDescription>("LevelValueDescription"), "DESCRIPCION")},
                {{"DTSLLAVE", {"LevelLabel", "LevelValue"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Dts, dts)

const data::TableDef& dtxTable() {
  using T = Dtx;
  // The company is last in the key, so lookup takes level, value and company in that order, where
  // DTS needs only the first two.
  static const auto h = makeTable(
      "DTX",
      {col(field<&T::companyLevelLabel>("CompanyLevelLabel"), "NIVEL"),
       col(field<&T::companyLevelValue>("CompanyLevelValue"), "VALOR"),
       col(field<&T::companyLevelCompany>("CompanyLevelCompany"), "COMPANIA"),
       col(field<&T::companyLevelValueDescription>("CompanyLevelValueDescription"), "DESCRIPCION")},
      {{"DTXLLAVE", {"CompanyLevelLabel", "CompanyLevelValue", "CompanyLevelCompany"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Dtx, dtx)

}  // namespace qaru::dict
