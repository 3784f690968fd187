/*
 * Fills a ColumnarVariant with the area, texts and pictures particular to this report and passes
 * it, with the caller's values, to the shared columnarReportLayout.
 */
#include "layouts/columnar_report_layout.hpp"
#include "layouts/columnar_report_variant.hpp"

namespace qaru::layouts {

report::ReportLayout qaru087(const ColumnarValues& values) {
  ColumnarVariant v;
  v.area = {354, 2635, 11760, 7406};
  v.companyPicture = "s100";
  v.companyWidth = 9000;
  v.reference = "Ref - Zebo:RptInfColSal";
  v.fixedTitle = "PROMEDIO POR SALARIO";
  v.fixedLabel = "Salario Promedio por Columna:";
  v.averagePicture = "n-13.2";
  return columnarReportLayout(values, v);
}

}  // namespace qaru::layouts
