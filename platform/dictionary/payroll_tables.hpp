#pragma once
// Payroll types, payrolls, the payroll calendar, concepts and what the
// payroll leaves behind: accumulations, cost-centre postings and cheques.
#include <cstdint>

#include "framework/runtime/text.hpp"
#include "platform/dictionary/table_access.hpp"

namespace qaru::dict {

// TNM: payroll types with the three factors that turn a per-cycle salary into a monthly one.
struct Tnm {
  CString<5> payrollTypeCode;
  CString<31> payrollTypeDescription;
  double payrollTypeMultiplier = 0;
  double payrollTypeDivisorA = 0;
  double payrollTypeDivisorB = 0;
};
QARU_DICT_DECLARE(Tnm, tnm)

// JOR: working-day types with the multiplier the payroll-liquidation library applies to the
// monthly salary of an employee of that type.
struct Jor {
  CString<2> workingDayType;
  CString<31> workingDayDescription;
  double workingDayFactor = 0;
};
QARU_DICT_DECLARE(Jor, jor)

// NOM: payrolls, one per payroll type and class.
struct Nom {
  CString<5> payrollTypeKey;
  CString<5> payrollClassKey;
  CString<31> descripcion;
  // The same fields under the names some procedures know them by.
  CString<5>& nomPayrollType() { return payrollTypeKey; }
  const CString<5>& nomPayrollType() const { return payrollTypeKey; }
  CString<5>& nomPayrollClass() { return payrollClassKey; }
  const CString<5>& nomPayrollClass() const { return payrollClassKey; }
};
QARU_DICT_DECLARE(Nom, nom)

// CPR: the payroll calendar, one row per payroll period.
struct Cpr {
  CString<5> calendarPayrollType;
  CString<5> calendarPayrollClass;
  CString<5> calendarYear;
  CString<3> mes;
  CString<3> periodo;
  std::int32_t f_ini = 0;
  std::int32_t f_fin = 0;
  // The same fields under the names some procedures know them by.
  CString<5>& cprPayrollType() { return calendarPayrollType; }
  const CString<5>& cprPayrollType() const { return calendarPayrollType; }
  CString<5>& cprPayrollClass() { return calendarPayrollClass; }
  const CString<5>& cprPayrollClass() const { return calendarPayrollClass; }
  CString<5>& cprYear() { return calendarYear; }
  const CString<5>& cprYear() const { return calendarYear; }
};
QARU_DICT_DECLARE(Cpr, cpr)

// CPT: payroll concepts; kind "1" is an earning, anything else a deduction.
struct Cpt {
  CString<5> conceptCode;
  CString<61> descripcion;
  CString<2> conceptKind;
  // The same fields under the names some procedures know them by.
  CString<5>& cptCode() { return conceptCode; }
  const CString<5>& cptCode() const { return conceptCode; }
  CString<2>& cptKind() { return conceptKind; }
  const CString<2>& cptKind() const { return conceptKind; }
};
QARU_DICT_DECLARE(Cpt, cpt)

// ACU: accumulated payroll concepts per employee, concept and payroll period.
struct Acu {
  CString<5> tipo;
  CString<5> clase;
  CString<21> empleado;
  CString<5> concepto;
  CString<5> ano;
  CString<3> mes;
  CString<3> periodo;
  double horas = 0;
  double valor = 0;
};
QARU_DICT_DECLARE(Acu, acu)

// HCC: cost-centre history: payroll postings per period, cost centre and concept.
struct Hcc {
  CString<5> ano;
  CString<3> mes;
  CString<3> periodo;
  CString<21> ccosto;
  CString<5> concepto;
  double horas = 0;
  double valor = 0;
};
QARU_DICT_DECLARE(Hcc, hcc)

// CHQ: cheques issued by the payroll.
struct Chq {
  CString<5> tipo;
  CString<5> clase;
  CString<5> ano;
  CString<3> mes;
  CString<3> periodo;
  CString<21> empleado;
  double valor = 0;
  CString<5> banco;
  CString<9> n_cheque;
};
QARU_DICT_DECLARE(Chq, chq)

// CAD: the concepts of each concept grouping with the sign and share the grouping counts.
struct Cad {
  CString<5> agrupacion;
  CString<5> concepto;
  CString<2> cadSign;
  double cadPercentage = 0;
};
QARU_DICT_DECLARE(Cad, cad)

}  // namespace qaru::dict
