#pragma once
// Employee groupings and the organisation-structure levels.
#include <cstdint>

#include "framework/runtime/text.hpp"
#include "platform/dictionary/table_access.hpp"

namespace qaru::dict {

// OGR: the employees' grouping assignments, each naming a grouping and a datum of it.
struct Ogr {
  CString<21> groupingEmployeeCode;
  CString<21> agrupacion;
  CString<21> dato;
};
QARU_DICT_DECLARE(Ogr, ogr)

// AGD: the data (values) of each grouping.
struct Agd {
  CString<21> datumGroupingCode;
  CString<21> datumCode;
  CString<41> datumDescription;
};
QARU_DICT_DECLARE(Agd, agd)

// DTR: one definition row per organisation level; the flag says whether its values are kept per
// company.
struct Dtr {
  CString<21> levelLabel;
  CString<31> levelName;
  std::uint8_t levelCompanyFlag = 0;
};
QARU_DICT_DECLARE(Dtr, dtr)

// DTS: organisation-level values shared by every company.
struct Dts {
  CString<21> levelLabel;
  CString<21> levelValue;
  CString<41> levelValueDescription;
};
QARU_DICT_DECLARE(Dts, dts)

// DTX: organisation-level values per company.
struct Dtx {
  CString<21> companyLevelLabel;
  CString<21> companyLevelValue;
  CString<21> companyLevelCompany;
  CString<41> companyLevelValueDescription;
};
QARU_DICT_DECLARE(Dtx, dtx)

}  // namespace qaru::dict
