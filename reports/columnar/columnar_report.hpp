#pragma once
// What the two columnar reports have of their own, whatever frame runs them:
// the BIND list, the captions by the kind of average, the column vector
// loaded from the definition, the per-employee routine and the line of eight
// marks of the comma-separated file.
//
//   ColumnarReport r(ColumnarKind::ChosenBase, show);
//   r.bind(binder);                      // after the tables are open
//   if (r.prepare(binder) != Level::Benign) stop;  // no columns: message shown, Fatal
//   per record: if (r.takeRecord()) print the detail;  out.add(r.fileLine());
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "framework/expr/binder.hpp"
#include "framework/report/layout.hpp"
#include "framework/report/report_file_output.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/status.hpp"
#include "criteria/grouping_break.hpp"
#include "framework/window/message_box.hpp"
#include "reports/common/monthly_salary.hpp"
#include "reports/columnar/base_values.hpp"
#include "reports/columnar/column_loop.hpp"
#include "reports/columnar/column_vector.hpp"

namespace qaru::columnar {

enum class ColumnarKind {
  ChosenBase,  // ZEBO:RPTINFCOLANT: the base value by GLO:TIP_DAT, layout QARU007
  Salary,      // ZEBO:RPTINFCOLSAL: always the monthly salary, layout QARU087
};

// How the report shows a message to the user (an OK box).
using ReportMessage =
    std::function<void(const std::string& text, const std::string& caption, MessageIcon icon)>;

struct ColumnarLocals {
  double salario = 0;           // LOC:SALARIO
  std::int32_t edad = 0;        // LOC:EDAD
  std::int32_t t_servicio = 0;  // LOC:T_SERVICIO
  CString<35> string;           // LOC:STRING
  CString<35> string1;          // LOC:STRING1
  CString<2> filter;            // LOC:FILTER: bound, never set
  std::int32_t nro = 0;         // LOC:NRO: bound, never set
};

class ColumnarReport {
 public:
  ColumnarReport(ColumnarKind kind, ReportMessage showMessage);

  ColumnarKind kind() const { return kind_; }
  const char* procedureName() const;

  // The BIND list of both reports, in its order.
  void bind(expr::Binder& binder);
  // Captions (QARU007), the vector cleared and loaded from CRG, the
  // conditions compiled. 0 when the report may run; 3 when the definition
  // has no columns, after the message.
  Level prepare(expr::Binder& binder);
  // The per-employee routine for the record in the buffers. True when the
  // employee met a column: the group key is set and the detail is to print.
  bool takeRecord();
  // The eight marks: the first two plain, the others under "n015".
  report::FileLine fileLine() const;

  // The layout of the report with its getters on this object.
  report::ReportLayout layout() const;

  const ColumnVector& columns() const { return columns_; }
  const ColumnarLocals& locals() const { return locals_; }
  int columnCount() const { return columnCount_; }
  // The geometry line of the bundle.
  std::string geometry() const;

 private:
  void showLoopMessage(const std::string& text);
  void showTooManyColumns(const std::string& text);

  ColumnarKind kind_;
  ReportMessage showMessage_;
  ColumnVector columns_;
  ColumnarLocals locals_;
  ColumnLoop loop_;
  BaseValue base_ = BaseValue::Salary;
  int columnCount_ = 0;
  // The run's own monthly salary and grouping break: what stays the same
  // from one employee to the next is not read again (prepare() forgets it).
  reports::RunMonthlySalary salary_;
  criteria::EmployeeGroupBreak groupBreak_;
  // The file lines already made, by the marks they show: the lines of a run
  // repeat a few combinations of marks. Past kLines they are made again.
  static constexpr std::size_t kLines = 256;
  mutable std::map<std::array<std::int32_t, kColumns>, report::FileLine> lines_;
};

// The column marks as the comma-separated file writes them.
report::FileLine columnarFileLine(const ColumnVector& columns);

}  // namespace qaru::columnar
