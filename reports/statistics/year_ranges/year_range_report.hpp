#pragma once
// The employees by ranges of whole years, of service or of age: what the
// window and its three presentations share. The window leaves the ranges in
// QCLL and the classification in GLO:QCL; each presentation reads its
// employees with its own statement, built from the chosen rows of GLO:QCL
// (never from the text of GLO:FILTRADO), measures each one's years, caps
// the monthly salary, works out the dismissal indemnity of the seniority
// class and counts the employee into the one range the whole years fall in.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "criteria/grouping_break.hpp"
#include "layouts/year_range_layouts.hpp"
#include "reports/common/module_report.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/common/own_sql_loop.hpp"
#include "reports/common/sql_criteria.hpp"

namespace qaru::statistics {

inline constexpr const char* kYearsOfService = "Años de Servicio";
inline constexpr const char* kAge = "Edad";
inline constexpr const char* kIndemnity = "Indemnizacion";
// The classification whose chosen dates pick salary-history rows of any date.
inline constexpr const char* kRaiseDateLabel = "Fecha del Aumento";
// The latest range ends at this many whole years.
inline constexpr std::int32_t kLastYear = 99;

// What a report kind measures and how its headings read.
struct YearRangeKind {
  bool age = false;        // from the birth date, else from the seniority date
  bool indemnity = false;  // the indemnity of the seniority class is worked out
  const char* startColumn;  // the column the years count from
  const char* dAnos;        // LOC:D_ANOS
  const char* descFecha;    // LOC:DESC_FECHA
  const char* descIndem;    // LOC:DESC_INDEM
  const char* string99;     // LOC:STRING99
  const char* string;       // LOC:STRING
};

// GLO:TIPO_INF clipped and compared in upper case: "Años de Servicio",
// "Edad", and any other text the indemnity.
const YearRangeKind& yearRangeKind(std::string_view tipoInf);
// One of the three kinds the window offers.
bool isYearRangeKind(std::string_view tipoInf);

// QCLL afresh from the start and the step (at least 1): the first range
// spans step + 1 whole years, every later one step, and none ends above 99.
void buildYearRanges(std::int32_t start, std::int32_t step);

// A chosen "Fecha del Aumento" row: the employee's salary-history rows of
// those dates count, not only the current one.
bool raiseDateChosen(const reports::SqlCriteria& criteria);

// The columns of the chosen rows of GLO:QCL as GLO:ORDEN shows them
// ("Emp.Area"), the last chosen first.
std::string yearRangeClassificationOrder();

// The employees the criteria choose, each once however many of their
// salary-history rows meet them, in the classification's order and then
// oldest start date first.
reports::SqlStatement yearRangeStatement(const reports::SqlCriteria& criteria,
                                         const YearRangeKind& kind, data::Dialect dialect);

// What sets the three presentations apart.
struct YearRangeVariant {
  enum class Summary { None, WhenCounted, Always };
  const char* procedureName;
  std::function<report::ReportLayout(const layouts::YearRangeLine&)> layout;
  const char* geometry;
  Summary summary = Summary::None;
  int employeeFields = 0;  // of the employee's comma-separated line; 0: none
  bool namesInProgress = false;
  bool indemnity = true;  // the indemnity step runs for that kind
  bool readsSeniorityTable = true;
};

class YearRangeReport : public reports::ModuleReport {
 public:
  explicit YearRangeReport(YearRangeVariant variant);
  ~YearRangeReport() override;

  const layouts::YearRangeLine& line() const { return line_; }
  // The employees of the last run left out for want of their start date.
  long withoutDate() const { return withoutDate_; }
  long counted() const { return counted_; }

 protected:
  reports::ReportDef setup() const override;
  void bind(expr::Binder& binder) override;
  Level prepare() override;
  reports::SqlStatement ownStatement() override;
  report::TakeResult takeRecord() override;
  void afterOwnRows() override;
  std::optional<report::FileLine> fileLine() const override;
  void openReport(report::ReportLayout& layout) override;

 private:
  bool measure();
  void indemnity();
  bool placeInRange();
  void summary();
  void tellWithoutDate() const;

  YearRangeVariant variant_;
  const YearRangeKind* kind_ = nullptr;
  layouts::YearRangeLine line_;
  reports::SqlCriteria criteria_;
  reports::RunMonthlySalary salary_;
  criteria::EmployeeGroupBreak groupBreak_;
  Date today_ = 0;
  double daysPerYear_ = 365;
  double extraYearDays_ = 0;  // of the seniority class, read once a run
  long counted_ = 0;
  long withoutDate_ = 0;
  bool printed_ = false;
};

}  // namespace qaru::statistics
