#pragma once
// QARU050 and QARU051: the cheque list (ZEBO:RPTCHEQUES) and the employees'
// bank accounts (ZEBO:RPTCUENTAS), letter-sized paper of the user's, one line
// per cheque or account, a group per classification value with its line
// count and the running count at the foot of every page.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The reports' own values the layouts show.
struct BankLine {
  std::int32_t csc = 0;  // LOC:CSC: the accounts' consecutive number over the whole report
  std::int32_t nro = 0;  // LOC:NRO: 1 on every printed line, counted by the footers
};

inline constexpr const char* kBankDetail = "RPT:DETAIL1";
inline constexpr const char* kBankGroup = "GLO:RPMTO";
inline constexpr const char* kBankGroupFooter = "RPT:FOOTER1";
inline constexpr const char* kChequesGeometry =
    "#REPORT,AT(240,1417,8000,8854),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,219)";
inline constexpr const char* kAccountsGeometry =
    "#REPORT,AT(240,1354,8000,8917),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,208)";

report::ReportLayout qaru050(const BankLine& line);
report::ReportLayout qaru051(const BankLine& line);

namespace bank {
// What both layouts share: the page header's logo, company, system,
// reference, user, page, date and time, its centred title lines over the
// "from" and "to" dates, the group break with its header and footer, the
// page footer and the paper.
struct Title {
  const char* reference;              // "Ref - Zebo:RptCuentas"
  std::vector<const char*> lines;     // the title's lines
  const char* from;                   // "Desde"
  const char* to;                     // "Hasta"
};
report::ReportLayout frame(const Title& title, report::Area area, int headerHeight,
                           const BankLine& line);
report::Control shown(int x, int y, report::Getter g, std::string picture, int width,
                      report::Align a = report::Align::Left);
report::Control text(int x, int y, std::string t, int width);
// The detail band's hidden LOC:NRO, which the footers count.
report::Control hiddenNro(int x, const BankLine& line);
}  // namespace bank

}  // namespace qaru::layouts
