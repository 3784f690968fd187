/*
 * Describes the code tables, mostly a code with its description, to the data layer. Each function
 * builds its table's definition once, on first use, and returns that same definition from then on;
 * the macro that follows defines the matching record buffer. A column takes its field's name
 * unless a second name is given, and keys are written with the field names. A renamed field must
 * therefore be changed in both the column list and the key.
 */
#include "platform/dictionary/code_tables.hpp"

namespace qaru::dict {

const data::TableDef& areTable() {
  // Kept in a static so that the reference returned stays valid after the call and later calls
  // cost no rebuilding.
  static const auto h =
      makeTable("ARE",
                {col(field<&Are::areaCode>("AreaCode"), "AREA"),
                 col(field<&Are::areaDescription>("AreaDescription"), "DESCRIPCION")},
                {{"ARELLAVE", {"AreaCode"}}});
  return h->table;
}
// The structure and the short name must be the pair declared for this table, since other code
// reaches the current record through that name.
QARU_DICT_DEFINE_BUFFER(Are, are)

const data::TableDef& dptTable() {
  static const auto h =
      makeTable("DPT",
                {col(field<&Dpt::departmentCode>("DepartmentCode"), "DPTO"),
                 col(field<&Dpt::departmentDescription>("DepartmentDescription"), "DESCRIPCION")},
                {{"DPTLLAVE", {"DepartmentCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Dpt, dpt)

const data::TableDef& ccoTable() {
  // Field and column names agree throughout, so no second name is given. GRUPO and SUBGRUPO are
  // plain columns, and the key is the cost centre alone.
  static const auto h =
      makeTable("CCO",
                {col(field<&Cco::ccosto>("CCOSTO")), col(field<&Cco::descripcion>("DESCRIPCION")),
                 col(field<&Cco::grupo>("GRUPO")), col(field<&Cco::subgrupo>("SUBGRUPO"))},
                {{"CCOLLAVE", {"CCOSTO"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Cco, cco)

const data::TableDef& ofiTable() {
  // CIA is a column but not part of the key, so a search by OFILLAVE goes by JobTitleCode whatever
  // the value of CIA.
  static const auto h = makeTable(
      "OFI",
      {col(field<&Ofi::cia>("CIA")), col(field<&Ofi::jobTitleCode>("JobTitleCode"), "OFICIO"),
       col(field<&Ofi::descripcion>("DESCRIPCION"))},
      {{"OFILLAVE", {"JobTitleCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Ofi, ofi)

const data::TableDef& relTable() {
  // The description keeps the plain field name DESCRIPCION, unlike tables such as RSI that give it
  // a name of their own. Code that looks fields up by name has to follow each table's choice.
  static const auto h =
      makeTable("REL",
                {col(field<&Rel::labourRelationCode>("LabourRelationCode"), "REL_LABORAL"),
                 col(field<&Rel::descripcion>("DESCRIPCION"))},
                {{"RELLLAVE", {"LabourRelationCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Rel, rel)

const data::TableDef& rsiTable() {
  static const auto h = makeTable(
      "RSI",
      {col(field<&Rsi::unionRelationCode>("UnionRelationCode"), "REL_SINDICAL"),
       col(field<&Rsi::unionRelationDescription>("UnionRelationDescription"), "DESCRIPCION")},
      {{"RSILLAVE", {"UnionRelationCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Rsi, rsi)

const data::TableDef& turTable() {
  static const auto h =
      makeTable("TUR",
                {col(field<&Tur::shiftCode>("ShiftCode"), "TURNO"),
                 col(field<&Tur::shiftDescription>("ShiftDescription"), "DESCRIPCION")},
                {{"TURLLAVE", {"ShiftCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Tur, tur)

const data::TableDef& horTable() {
  static const auto h =
      makeTable("HOR",
                {col(field<&Hor::scheduleCode>("ScheduleCode"), "HORARIO"),
                 col(field<&Hor::scheduleDescription>("ScheduleDescription"), "DESCRIPCION")},
                {{"HORLLAVE", {"ScheduleCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Hor, hor)

const data::TableDef& dctTable() {
  static const auto h = makeTable(
      "DCT",
      {col(field<&Dct::documentClassCode>("DocumentClassCode"), "CLASE_DOCTO"),
       col(field<&Dct::documentClassDescription>("DocumentClassDescription"), "DESCRIPCION")},
      {{"DCTLLAVE", {"DocumentClassCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Dct, dct)

const data::TableDef& ciuTable() {
  // The city code alone makes the key. DEPARTAMENTO is carried as data, so finding the cities of
  // one department is not something CIULLAVE orders for.
  static const auto h = makeTable(
      "CIU",
      {col(field<&Ciu::cityCode>("CityCode"), "CIUDAD"),
       col(field<&Ciu::departamento>("DEPARTAMENTO")), col(field<&Ciu::nombre>("NOMBRE"))},
      {{"CIULLAVE", {"CityCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Ciu, ciu)

const data::TableDef& ctbTable() {
  static const auto h =
      makeTable("CTB",
                {col(field<&Ctb::contractTypeCode>("ContractTypeCode"), "TP_CONTR"),
                 col(field<&Ctb::descripcion>("DESCRIPCION"))},
                {{"CTBLLAVE", {"ContractTypeCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Ctb, ctb)

const data::TableDef& tmtTable() {
  // In this table MOTIVO is the field beside the code, and the code is COD_MOTIVO. In MTR the
  // column called MOTIVO is the code itself, so the two must not be swapped.
  static const auto h =
      makeTable("TMT",
                {col(field<&Tmt::raiseMotiveCode>("RaiseMotiveCode"), "COD_MOTIVO"),
                 col(field<&Tmt::motivo>("MOTIVO"))},
                {{"TMTLLAVE", {"RaiseMotiveCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Tmt, tmt)

const data::TableDef& bcoTable() {
  static const auto h = makeTable(
      "BCO", {col(field<&Bco::banco>("BANCO")), col(field<&Bco::descripcion>("DESCRIPCION"))},
      {{"BCOLLAVE", {"BANCO"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Bco, bco)

const data::TableDef& agrTable() {
  // AGR and AGC have the same column names, AGRUPACION and DESCRIPCION. Their field names differ,
  // which keeps the two apart when a field is named without its table.
  static const auto h =
      makeTable("AGR",
                {col(field<&Agr::groupingCode>("GroupingCode"), "AGRUPACION"),
                 col(field<&Agr::groupingDescription>("GroupingDescription"), "DESCRIPCION")},
                {{"AGRLLAVE", {"GroupingCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Agr, agr)

const data::TableDef& depTable() {
  static const auto h =
      makeTable("DEP", {col(field<&Dep::codigo>("CODIGO")), col(field<&Dep::nombre>("NOMBRE"))},
                {{"DEPLLAVE", {"CODIGO"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Dep, dep)

const data::TableDef& tagTable() {
  // Besides code and description this table carries a figure, DIAS_ANO_ADICIONAL, read through the
  // field name SeniorityExtraYearDays. It is not in the key.
  static const auto h = makeTable(
      "TAG",
      {col(field<&Tag::seniorityClassCode>("SeniorityClassCode"), "CLASE"),
       col(field<&Tag::seniorityClassDescription>("SeniorityClassDescription"), "DESCRIPCION"),
       col(field<&Tag::seniorityExtraYearDays>("SeniorityExtraYearDays"), "DIAS_ANO_ADICIONAL")},
      {{"TAGLLAVE", {"SeniorityClassCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Tag, tag)

const data::TableDef& mtrTable() {
  // The code is stored in column MOTIVO, the same column name that LQE uses for the reason in an
  // exit record, though the field names differ.
  static const auto h =
      makeTable("MTR",
                {col(field<&Mtr::retirementReasonCode>("RetirementReasonCode"), "MOTIVO"),
                 col(field<&Mtr::retirementReasonText>("RetirementReasonText"), "DESCRIPCION")},
                {{"MTRLLAVE", {"RetirementReasonCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Mtr, mtr)

const data::TableDef& asoTable() {
  // The key is the association's code alone. ASCP in the benefit tables adds a sub-code to its
  // key, so one association can have several rows there.
  static const auto h =
      makeTable("ASO",
                {col(field<&Aso::associationCode>("AssociationCode"), "ASOCIACION"),
                 col(field<&Aso::descripcion>("DESCRIPCION"))},
                {{"ASOLLAVE", {"AssociationCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Aso, aso)

const data::TableDef& agcTable() {
  // The key must say AgcCode: AGRUPACION is the database's name for the column, and GroupingCode
  // belongs to AGR.
  static const auto h =
      makeTable("AGC",
                {col(field<&Agc::agcCode>("AgcCode"), "AGRUPACION"),
                 col(field<&Agc::agcDescription>("AgcDescription"), "DESCRIPCION")},
                {{"AGCLLAVE", {"AgcCode"}}});
  return h->table;
}
QARU_DICT_DEFINE_BUFFER(Agc, agc)

}  // namespace qaru::dict
