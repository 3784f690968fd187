#pragma once
// System variables and the columnar report definitions with their columns.
#include <cstdint>

#include "framework/runtime/text.hpp"
#include "platform/dictionary/table_access.hpp"

namespace qaru::dict {

// VSV: system variables by name; the "Rpt:Logo" row drives the reports that read with their own
// statements.
struct Vsv {
  CString<31> idvariable;
  CString<61> descripcion;
  CString<21> tipo;
  CString<256> valor;
};
QARU_DICT_DECLARE(Vsv, vsv)

// LGJ: columnar report definitions: a code, a filter every listed employee meets, and an order.
struct Lgj {
  CString<21> columnarReportCode;
  CString<41> columnarReportDescription;
  CString<1001> columnarReportFilter;
  CString<256> columnarReportOrder;
};
QARU_DICT_DECLARE(Lgj, lgj)

// CRG: the columns of a columnar definition, in the order of their number.
struct Crg {
  CString<21> informe;
  std::int16_t columnDefNumber = 0;
  CString<31> columnDefHeading1;
  CString<31> columnDefHeading2;
  CString<256> columnDefCondition;
};
QARU_DICT_DECLARE(Crg, crg)

// RVS: records a user may not see: an employee (blank concept: all of the employee's rows) or one
// concept of an employee. The payroll-liquidation library answers the reports' visibility checks
// from it.
struct Rvs {
  CString<21> usuario;
  CString<21> empleado;
  CString<21> concepto;
};
QARU_DICT_DECLARE(Rvs, rvs)

}  // namespace qaru::dict
