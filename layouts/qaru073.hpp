#pragma once
// QARU073: the salary history by caps, classified (ZEBO:RPTTOPESAL): a group
// per classification value with its head count, one line per printed
// employee, and the running head count and average monthly salary at the
// foot of every page. Its page header and footer are also those of the list
// without classification (QARU074).
#include <cstdint>
#include <string>

#include "framework/report/layout.hpp"

namespace qaru::layouts {

// The report's own values the layout shows.
struct SalaryCapsLine {
  std::int32_t csc = 0;  // LOC:CSC (in the list without classification LOC:CSC1)
  std::int32_t nro = 0;  // LOC:NRO, 1 on every printed line
  double salario = 0;    // LOC:SALARIO, the rounded monthly salary the line shows
  std::string string99;  // LOC:STRING99, the cap caption
  std::string string100; // LOC:STRING100, "DEFINIDA" or the sort direction
};

inline constexpr const char* kSalaryCapsDetail = "RPT:DETAIL";
inline constexpr const char* kSalaryCapsGroup = "GLO:RPMTO";
inline constexpr const char* kSalaryCapsGeometry =
    "#REPORT,AT(240,1333,7760,9052),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)";
// The cap caption holds at most 40 characters.
inline constexpr std::size_t kSalaryCapsCaptionWidth = 40;

report::ReportLayout qaru073(const SalaryCapsLine& line);

// What the two caps lists share: letter paper and the report area, the page
// header, and the page footer with the running head count and the running
// average of `average` in `averagePicture`.
report::ReportLayout salaryCapsLayout(const SalaryCapsLine& line, report::Getter average,
                                      const std::string& averagePicture);

// The detail line of both lists: what each takes from where it keeps it.
struct SalaryCapsColumns {
  report::Getter name, raise, cycle;
  std::string cyclePicture;
  report::Getter monthly;
  std::string monthlyPicture;
};
report::Band salaryCapsDetail(const SalaryCapsLine& line, const SalaryCapsColumns& own);

}  // namespace qaru::layouts
