#pragma once
// What sets QARU087 apart from QARU007: both are built by one routine.
#include <string>

#include "layouts/columnar_report_layout.hpp"

namespace qaru::layouts {

struct ColumnarVariant {
  report::Area area;
  std::string companyPicture;
  int companyWidth = 0;
  std::string reference;
  std::string fixedTitle;  // in place of LOC:STRING when not empty
  std::string fixedLabel;  // in place of LOC:STRING1 when not empty
  std::string averagePicture;
};

report::ReportLayout columnarReportLayout(const ColumnarValues& values,
                                          const ColumnarVariant& variant);

}  // namespace qaru::layouts
