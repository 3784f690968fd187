#pragma once
// The routine a parameter window's OK handler runs once its own checks have
// passed: the classification chooser, the window's own preparation of the
// filter and order, and, when the criteria queue holds rows, the builders and
// the report. The windows differ only in the points of ChainDef.
#include <functional>
#include <string>

#include "criteria/criteria_filter_builder.hpp"
#include "framework/window/status.hpp"

namespace qaru::criteria {

// Runs the classification chooser (ZEBO:WINCLA, or a fake in tests) and
// answers its GLOBALRESPONSE.
using Chooser = std::function<Response()>;
// Shows a refusal to the user (the window's message box).
using MessageSink = std::function<void(const std::string& text)>;

struct ChainDef {
  // Step 3: the columnar window empties order and filter, the others the order only.
  bool emptiesFilter = false;
  // Step 4, the window's preparation; none for most windows.
  std::function<BuildResult()> preparation;
  // CurrentSalaryJoin after the builder.
  bool salaryJoin = true;
  // The builder in place of CriteriaFilterBuilder (the SQL form of the
  // reports that send their own statements); none: the expression form.
  std::function<BuildResult()> builder;
  // Step 6: the report.
  std::function<void()> report;
};

// The window's response as the chooser left it. The report runs only when
// the queue holds rows and every builder succeeded; a refused build shows its
// message and runs no report.
Response criteriaChain(const ChainDef& setup, const Chooser& chooser,
                       const MessageSink& showMessage);

// A window's chain: the chooser procedure, whose GLOBALRESPONSE is its
// answer (cancelled unless it says otherwise), and a refused build told in a
// message box under "Atencion".
Response windowCriteriaChain(const ChainDef& setup,
                             const std::function<void()>& chooserProcedure);

// The columnar window's preparation: the filter and order of the definition
// GLO:INFORME from LGJ (both empty when there is none), then the employee range.
BuildResult columnarDefinitionPreparation();

// The set-up of each window of the salary and columnar features.
ChainDef columnarChain(std::function<void()> report);   // ZEBO:WININFCOL
ChainDef orderOnlyChain(std::function<void()> report);  // budget, increases, projection
// The windows of the SQL form: their own builder, no salary join.
ChainDef sqlFormChain(std::function<BuildResult()> builder, std::function<void()> report);

}  // namespace qaru::criteria
