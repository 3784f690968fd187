#pragma once
// Association memberships, severance liquidations, exit records and vacations.
#include <cstdint>

#include "framework/runtime/text.hpp"
#include "platform/dictionary/table_access.hpp"

namespace qaru::dict {

// ASE: the employees' association memberships.
struct Ase {
  CString<21> membershipEmployeeCode;
  CString<5> asociacion;
  CString<5> membershipSubCode;
  double vr_fijo = 0;
};
QARU_DICT_DECLARE(Ase, ase)

// ASCP: the link from an association and a membership sub-code to the association.
struct Ascp {
  CString<5> linkAssociationCode;
  CString<5> linkSubCode;
  CString<31> linkDescription;
};
QARU_DICT_DECLARE(Ascp, ascp)

// CES: severance liquidations, one row per employee and liquidation.
struct Ces {
  CString<21> empleado;
  std::int32_t f_liq = 0;
  double ces_con = 0;
  double int_con = 0;
  CString<2> severancePaymentStatus;
  CString<2> severanceType;
  double severanceDeduction = 0;
  double severanceFactorA = 0;
  double severanceFactorB = 0;
};
QARU_DICT_DECLARE(Ces, ces)

// LQE: exit records of retired employees with the retirement reason.
struct Lqe {
  CString<21> empleado;
  std::int32_t exitRecordDate = 0;
  CString<3> exitRecordReasonCode;
};
QARU_DICT_DECLARE(Lqe, lqe)

// VAC: vacation periods per employee and year.
struct Vac {
  CString<21> empleado;
  std::int32_t ano = 0;
  CString<2> estado;
};
QARU_DICT_DECLARE(Vac, vac)

}  // namespace qaru::dict
