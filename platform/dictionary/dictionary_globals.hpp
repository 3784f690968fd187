#pragma once
// The globals the data dictionary shares with every library of the suite:
// its GLO: globals (the criteria queue GLO:QCL, the filter and order texts,
// the break texts, a pick list's answer, the run's date and time, ...) and
// the request variables through which a window learns what its caller wants
// of it and tells its caller how it ended.
//
// Naming: a global is its suite name in lower case, as the record fields
// are: GLO:STRING99 is dict::glo().string99. Widths and types are the
// suite's: CString<N> for CSTRING(N), String<N> for STRING(N), std::uint8_t
// for BYTE, std::int32_t for LONG, Date / Time (LONG day numbers and times).
//
// The globals exist once per process, start zero or empty and have no lock:
// one feature at a time uses them, and values stay from one feature to the
// next. The request variables are per thread.
#include <cstdint>

#include "framework/runtime/date.hpp"
#include "framework/runtime/queue.hpp"
#include "framework/runtime/record.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/status.hpp"

namespace qaru {

// Filter and order texts hold at most 10,039 characters.
using FilterText = CString<10040>;
// The grouping-break texts and their working copies.
using BreakText = CString<256>;

// One candidate classification field of the criteria queue.
struct QclRecord {
  std::int32_t cns = 0;                       // QCL:CNS: priority, above 0 = chosen
  CString<61> clasifica;                      // QCL:CLASIFICA: the label
  CString<21> desde;                          // QCL:DESDE: lower limit
  CString<21> hasta;                          // QCL:HASTA: upper limit
  CString<41> campo;                          // QCL:CAMPO: field expression
  std::int32_t criteriaSavedPriority = 0;     // the priority as accepted; key of the queue
  String<20> criteriaSortLabel;               // first 20 characters of the label
  std::uint8_t criteriaCompanyLevelFlag = 0;  // level values exist per company
};

// The descriptor through which reports name the queue's fields ("QCL:CNS").
const RecordDef& qclDef();

// GLOBALREQUEST, GLOBALRESPONSE and VCRREQUEST of the calling thread.
struct RequestVariables {
  Request globalRequest = Request::None;
  Response globalResponse = Response::None;
  std::int32_t vcrRequest = 0;
};

RequestVariables& requests();

namespace dict {

struct Globals {
  CString<21> string99;             // GLO:STRING99: a pick list's answer
  CString<21> indice;               // GLO:INDICE: level label for structure lookups
  CString<21> ciausr;               // GLO:CIAUSR: the user's company
  CString<21> e_d;                  // GLO:E_D: first employee of the range
  CString<21> e_h;                  // GLO:E_H: last employee of the range
  CString<5> tipo_nom;              // GLO:TIPO_NOM: payroll type
  CString<5> clase_nom;             // GLO:CLASE_NOM: payroll class
  CString<3> clase_antg;            // GLO:CLASE_ANTG: seniority class
  CString<11> driverpegar;          // GLO:DRIVERPEGAR: SQL text-concatenation operator
  Date fecha = 0;                   // GLO:FECHA: date of the report run
  Time hora = 0;                    // GLO:HORA: time of the report run
  CString<61> empresa;              // GLO:EMPRESA: company printed in page headers
  CString<31> usuario;              // GLO:USUARIO: user name printed in page headers
  FilterText filtrado;              // GLO:FILTRADO: the report's filter
  FilterText orden;                 // GLO:ORDEN: the report's sort order
  BreakText camrpmto;               // GLO:CAMRPMTO: the group's fields
  BreakText rpmto;                  // GLO:RPMTO: the group's key
  BreakText descpmto;               // GLO:DESCPMTO: the group's description
  Queue<QclRecord> qcl{&qclDef()};  // the criteria queue GLO:QCL, with its buffer
};

Globals& glo();

// The scalar globals by name, prefix "GLO", in declaration order (GLO:QCL,
// a queue, is not among them).
const RecordDef& globalsDef();

}  // namespace dict
}  // namespace qaru
