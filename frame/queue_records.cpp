/*
 * Builds the descriptors that tie the field names used in reports to the members of the queue
 * records. Each is a function-local static, made on the first call and kept until the program
 * ends, so the addresses that ModuleQueues takes stay valid and do not depend on the
 * initialization order of source files.
 */
#include "frame/queue_records.hpp"

namespace qaru {

const RecordDef& qcllDef() {
  static const RecordDef def{
      "QCLL",
      {field<&QcllRecord::lim_inf>("LIM_INF"), field<&QcllRecord::lim_sup>("LIM_SUP"),
       field<&QcllRecord::contador>("CONTADOR"), field<&QcllRecord::rango>("RANGO")}};
  return def;
}

const RecordDef& qcliDef() {
  static const RecordDef def{
      "QCLI",
      {field<&QcliRecord::est_civil>("EST_CIVIL"), field<&QcliRecord::descripcion>("DESCRIPCION")}};
  return def;
}

const RecordDef& qclsDef() {
  static const RecordDef def{
      "QCLS", {field<&QclsRecord::sexo>("SEXO"), field<&QclsRecord::descripcion>("DESCRIPCION")}};
  return def;
}

// The second name is DESC, unlike the DESCRIPCION of the neighbouring records, so an expression
// has to use QCLA:DESC.
const RecordDef& qclaDef() {
  static const RecordDef def{
      "QCLA", {field<&QclaRecord::campo>("CAMPO"), field<&QclaRecord::desc>("DESC")}};
  return def;
}

const RecordDef& qsalDef() {
  static const RecordDef def{
      "QSAL",
      {field<&QsalRecord::empleado>("EMPLEADO"), field<&QsalRecord::nombre>("NOMBRE"),
       field<&QsalRecord::ciclo>("CICLO"), field<&QsalRecord::sal_m>("SAL_M"),
       field<&QsalRecord::aumento>("AUMENTO"), field<&QsalRecord::otro>("OTRO")}};
  return def;
}

const RecordDef& qagDef() {
  static const RecordDef def{
      "QAG",
      {field<&QagRecord::campo>("CAMPO"), field<&QagRecord::descripcion>("DESCRIPCION"),
       field<&QagRecord::agrupacion>("AGRUPACION")}};
  return def;
}

// A name is bound to its member through the template argument, so renaming the member leaves the
// text that reports use unchanged.
const RecordDef& qconDef() {
  static const RecordDef def{
      "QCON",
      {field<&QconRecord::concepto>("CONCEPTO"), field<&QconRecord::descripcion>("DESCRIPCION"),
       field<&QconRecord::horas>("HORAS"), field<&QconRecord::valor>("VALOR"),
       field<&QconRecord::contador>("CONTADOR")}};
  return def;
}

}  // namespace qaru
