#pragma once
// The code tables: each maps a code to a description (and a few carry a
// further field or two). Every one is read by its key on the code alone.
#include "framework/runtime/text.hpp"
#include "platform/dictionary/table_access.hpp"

namespace qaru::dict {

// ARE: areas.
struct Are {
  CString<21> areaCode;
  CString<31> areaDescription;
};
QARU_DICT_DECLARE(Are, are)

// DPT: departments of the company.
struct Dpt {
  CString<21> departmentCode;
  CString<31> departmentDescription;
};
QARU_DICT_DECLARE(Dpt, dpt)

// CCO: cost centres, with the group and subgroup the cost-history reports classify by.
struct Cco {
  CString<21> ccosto;
  CString<61> descripcion;
  CString<21> grupo;
  CString<3> subgrupo;
};
QARU_DICT_DECLARE(Cco, cco)

// OFI: job titles; the company field ahead of the code stays empty in this installation.
struct Ofi {
  CString<21> cia;
  CString<21> jobTitleCode;
  CString<151> descripcion;
};
QARU_DICT_DECLARE(Ofi, ofi)

// REL: labour relations.
struct Rel {
  CString<21> labourRelationCode;
  CString<31> descripcion;
};
QARU_DICT_DECLARE(Rel, rel)

// RSI: union relations.
struct Rsi {
  CString<21> unionRelationCode;
  CString<31> unionRelationDescription;
};
QARU_DICT_DECLARE(Rsi, rsi)

// TUR: shifts.
struct Tur {
  CString<5> shiftCode;
  CString<31> shiftDescription;
};
QARU_DICT_DECLARE(Tur, tur)

// HOR: working schedules.
struct Hor {
  CString<5> scheduleCode;
  CString<31> scheduleDescription;
};
QARU_DICT_DECLARE(Hor, hor)

// DCT: identity-document classes.
struct Dct {
  CString<7> documentClassCode;
  CString<31> documentClassDescription;
};
QARU_DICT_DECLARE(Dct, dct)

// CIU: cities by their five-digit national code, with the department (state) they lie in.
struct Ciu {
  CString<6> cityCode;
  CString<31> departamento;
  CString<161> nombre;
};
QARU_DICT_DECLARE(Ciu, ciu)

// CTB: contract types.
struct Ctb {
  CString<5> contractTypeCode;
  CString<31> descripcion;
};
QARU_DICT_DECLARE(Ctb, ctb)

// TMT: salary-raise motives.
struct Tmt {
  CString<3> raiseMotiveCode;
  CString<121> motivo;
};
QARU_DICT_DECLARE(Tmt, tmt)

// BCO: banks.
struct Bco {
  CString<5> banco;
  CString<31> descripcion;
};
QARU_DICT_DECLARE(Bco, bco)

// AGR: employee groupings.
struct Agr {
  CString<21> groupingCode;
  CString<31> groupingDescription;
};
QARU_DICT_DECLARE(Agr, agr)

// DEP: the further departments table with two-character codes.
struct Dep {
  CString<3> codigo;
  CString<31> nombre;
};
QARU_DICT_DECLARE(Dep, dep)

// TAG: seniority classes: indemnity days for each year of service beyond the first.
struct Tag {
  CString<3> seniorityClassCode;
  CString<31> seniorityClassDescription;
  double seniorityExtraYearDays = 0;
};
QARU_DICT_DECLARE(Tag, tag)

// MTR: retirement reasons.
struct Mtr {
  CString<3> retirementReasonCode;
  CString<61> retirementReasonText;
};
QARU_DICT_DECLARE(Mtr, mtr)

// ASO: associations employees belong to.
struct Aso {
  CString<5> associationCode;
  CString<31> descripcion;
};
QARU_DICT_DECLARE(Aso, aso)

// AGC: payroll concept groupings.
struct Agc {
  CString<5> agcCode;
  CString<31> agcDescription;
};
QARU_DICT_DECLARE(Agc, agc)

}  // namespace qaru::dict
