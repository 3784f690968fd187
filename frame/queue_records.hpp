#pragma once
// The records of the module's seven small queues, with the descriptors through which reports name their fields
// ("QCL:CNS", "QCLI:EST_CIVIL") once they bind the records.
#include <cstdint>

#include "framework/runtime/record.hpp"

namespace qaru {

// Year ranges, at most 99.
struct QcllRecord {
  std::int32_t lim_inf = 0;   // QCLL:LIM_INF
  std::int32_t lim_sup = 0;   // QCLL:LIM_SUP
  std::int32_t contador = 0;  // QCLL:CONTADOR
  std::int32_t rango = 0;     // QCLL:RANGO
};

// Marital statuses and their descriptions.
struct QcliRecord {
  String<2> est_civil;     // QCLI:EST_CIVIL
  String<20> descripcion;  // QCLI:DESCRIPCION
};

// Sexes and their descriptions.
struct QclsRecord {
  String<1> sexo;          // QCLS:SEXO
  String<20> descripcion;  // QCLS:DESCRIPCION
};

// The single-field chooser of the headcount feature.
struct QclaRecord {
  String<20> campo;  // QCLA:CAMPO
  String<40> desc;   // QCLA:DESC
};

// The salary-sorted cap list. The employee's whole code, so that the list
// finds each employee again, and the amounts with their cents, as printed.
struct QsalRecord {
  String<20> empleado;       // QSAL:EMPLEADO
  String<35> nombre;         // QSAL:NOMBRE
  double ciclo = 0;          // QSAL:CICLO, the salary per pay cycle
  double sal_m = 0;          // QSAL:SAL_M, the rounded monthly salary: the sort key
  std::int32_t aumento = 0;  // QSAL:AUMENTO, the date of the current salary
  String<20> otro;           // QSAL:OTRO
};

// The grouping data pick list.
struct QagRecord {
  String<20> campo;        // QAG:CAMPO: the datum code, kept whole
  String<30> descripcion;  // QAG:DESCRIPCION
  String<20> agrupacion;   // QAG:AGRUPACION
};

// Concept totals.
struct QconRecord {
  String<5> concepto;         // QCON:CONCEPTO
  String<30> descripcion;     // QCON:DESCRIPCION
  double horas = 0;           // QCON:HORAS
  double valor = 0;           // QCON:VALOR
  std::int32_t contador = 0;  // QCON:CONTADOR
};

const RecordDef& qcllDef();
const RecordDef& qcliDef();
const RecordDef& qclsDef();
const RecordDef& qclaDef();
const RecordDef& qsalDef();
const RecordDef& qagDef();
const RecordDef& qconDef();

}  // namespace qaru
