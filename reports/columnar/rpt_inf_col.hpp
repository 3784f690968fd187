#pragma once
// ZEBO:RPTINFCOLANT and ZEBO:RPTINFCOLSAL: the two columnar reports in the
// module's report frame. Both read GLO:INFORME, GLO:FILTRADO and GLO:ORDEN as
// the columnar window (or the host) left them.
#include "reports/columnar/columnar_report.hpp"
#include "reports/common/module_report.hpp"

namespace qaru::columnar {

class RptInfCol : public reports::ModuleReport {
 public:
  // Called by the host, a report checks the user's right to run it; the
  // chosen-base report reached through ZEBO:WININFCOL runs on the window's
  // right instead.
  enum class Caller { Host, ColumnarWindow };
  explicit RptInfCol(ColumnarKind kind, Caller caller = Caller::Host);

  const ColumnarReport& core() const { return core_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;

 private:
  ColumnarReport core_;
  Caller caller_;
};

// The exported procedures.
void zeboRptInfColAnt();
void zeboRptInfColSal();
// ZEBO:RPTINFCOLANT as ZEBO:WININFCOL runs it.
void rptInfColAntFromWindow();

}  // namespace qaru::columnar
