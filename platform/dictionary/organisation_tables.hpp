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
  // The same fields under the names some procedures know them by.
  std::uint8_t& structureLevelPerCompanyFlag() { return levelCompanyFlag; }
  const std::uint8_t& structureLevelPerCompanyFlag() const { return levelCompanyFlag; }
};
QARU_DICT_DECLARE(Dtr, dtr)

// DTS: organisation-level values shared by every company.
struct Dts {
  CString<21> levelLabel;
  CString<21> levelValue;
  CString<41> levelValueDescription;
  // The same fields under the names some procedures know them by.
  CString<21>& structureLevelName() { return levelLabel; }
  const CString<21>& structureLevelName() const { return levelLabel; }
  CString<21>& structureLevelValue() { return levelValue; }
  const CString<21>& structureLevelValue() const { return levelValue; }
};
QARU_DICT_DECLARE(Dts, dts)

// DTX: organisation-level values per company.
struct Dtx {
  CString<21> companyLevelLabel;
  CString<21> companyLevelValue;
  CString<21> companyLevelCompany;
  CString<41> companyLevelValueDescription;
  // The same fields under the names some procedures know them by.
  CString<21>& structureLevelName() { return companyLevelLabel; }
  const CString<21>& structureLevelName() const { return companyLevelLabel; }
  CString<21>& structureLevelValue() { return companyLevelValue; }
  const CString<21>& structureLevelValue() const { return companyLevelValue; }
  CString<21>& structureLevelCompany() { return companyLevelCompany; }
  const CString<21>& structureLevelCompany() const { return companyLevelCompany; }
};
QARU_DICT_DECLARE(Dtx, dtx)

}  // namespace qaru::dict
