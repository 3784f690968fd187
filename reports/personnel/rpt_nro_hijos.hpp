#pragma once
// ZEBO:RPTNROHIJOS and ZEBO:RPTNROHIJOSND, "INFORME DE PERSONAL POR NRO DE
// HIJOS": the employees with one exact number of children or a number in a
// range, ordered by the number, surname and names. The classified listing
// groups them by the chosen classification first, with the children total
// of each group, and each printed line is also a row of the preview's
// export; the listing without classification is one list, with no export.
#include <memory>
#include <set>
#include <string>

#include "criteria/grouping_break.hpp"
#include "layouts/qaru045.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/preview_export.hpp"

namespace qaru::personnel {

class RptNroHijos : public reports::ModuleReport {
 public:
  enum class Kind { Classified, Unclassified };
  explicit RptNroHijos(Kind kind = Kind::Classified);
  ~RptNroHijos() override;
  const layouts::ChildrenLine& line() const { return line_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  report::TakeResult takeRecord() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

 private:
  bool classified() const { return kind_ == Kind::Classified; }

  Kind kind_;
  layouts::ChildrenLine line_;
  criteria::EmployeeGroupBreak groupBreak_;
  std::set<std::string> listed_;  // the employees printed, once each
  bool printed_ = false;
};

// The children condition and order the listing adds to the chain's criteria.
std::string childrenFilter(const std::string& filter, const std::string& option);
std::string childrenOrder(const std::string& order);
// The subtitle naming the count or the range; empty for any other option.
std::string childrenSubtitle(const std::string& option, double minimum, double maximum);

// The preview export's definition: its four columns and title.
reports::PreviewExportDef childrenExportDef(const layouts::ChildrenLine& line);

void zeboRptNroHijos();
void zeboRptNroHijosNd();

}  // namespace qaru::personnel
