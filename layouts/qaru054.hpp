#pragma once
// QARU054: the social-security affiliation report (ZEBO:RPTSEGSOCIAL), letter
// landscape: the page header with the cap caption, a group per
// classification value, and inside it a header per employee above the
// employee's line of health, pension and occupational-risks entities.
#include <string>

#include "framework/report/layout.hpp"
#include "framework/runtime/date.hpp"

namespace qaru::layouts {

// The report's own values the layout shows.
struct SocialSecurityLine {
  double salario = 0;          // LOC:SALARIO
  std::string salud, pension;  // LOC:SALUD, LOC:PENSION (30 characters)
  std::string arp;             // LOC:ARP
  Date fsal = 0, fpen = 0, farp = 0;
  std::string centro;    // LOC:CENTRO (7 characters)
  std::string string99;  // LOC:STRING99: the cap caption
  int nro = 0;           // LOC:NRO
};

inline constexpr const char* kSocialSecurityDetail = "RPT:DETAIL";
inline constexpr const char* kSocialSecurityGroup = "GLO:RPMTO";
inline constexpr const char* kSocialSecurityEmployee = "GLO:APENMB";
// The mail bundle's first line, as the layout gives it.
inline constexpr const char* kSocialSecurityGeometry =
    "#REPORT,AT(260,1323,11219,6531),PAPER(PAPER:LETTER)#DETAIL,AT(,,,250)";

report::ReportLayout qaru054(const SocialSecurityLine& line);

}  // namespace qaru::layouts
