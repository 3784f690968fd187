// The member table of the payroll and period block: what each of the five
// windows that choose a payroll and a range of its periods does its own way.
#include "reports/accumulations/payroll_period_block.hpp"

namespace qaru::accumulations {

// Accumulations: nothing disabled, no dates; the report needs the whole block.
const PayrollPeriodMembers& winAcuMembers() {
  static const PayrollPeriodMembers m{.window = "Zebo:WinAcu",
                                      .controls = layouts::accumulationsBlock,
                                      .payrollLookup = 2,
                                      .firstLookup = 5,
                                      .lastLookup = 6,
                                      .check = PayrollPeriodCheck::Parameters};
  return m;
}

// Employees with accumulated concepts: what is chosen is disabled, at opening
// and once set; the dates follow the range.
const PayrollPeriodMembers& winEmpAcu18Members() {
  static const PayrollPeriodMembers m{.window = "Zebo:WinEmpAcu18",
                                      .controls = layouts::accumulatedConceptsBlock,
                                      .payrollLookup = 5,
                                      .firstLookup = 1,
                                      .lastLookup = 2,
                                      .disableAtOpening = true,
                                      .disableEndOnceSet = true,
                                      .keepsDates = true,
                                      .check = PayrollPeriodCheck::PayrollAndYears};
  return m;
}

// Overtime: the class disabled after the type; the typed checks wait while
// the window accepts all its fields. Its summary reads the range: the
// payroll and both ends are asked for as by the accumulated concepts.
const PayrollPeriodMembers& winExtrasMembers() {
  static const PayrollPeriodMembers m{.window = "Zebo:WinExtras",
                                      .controls = layouts::overtimeBlock,
                                      .payrollLookup = 1,
                                      .firstLookup = 2,
                                      .lastLookup = 3,
                                      .disableClassAfterType = true,
                                      .disableEndOnceSet = true,
                                      .keepsDates = true,
                                      .skipChecksWhileAcceptingAll = true,
                                      .check = PayrollPeriodCheck::PayrollAndYears};
  return m;
}

// Cost-centre history: as overtime; the window shows the block (required)
// or hides it by its "Seleccionar Periodos" (PayrollPeriodBlock::show).
const PayrollPeriodMembers& winHccMembers() {
  static const PayrollPeriodMembers m{.window = "Zebo:WinHcc",
                                      .controls = layouts::costHistoryBlock,
                                      .payrollLookup = 1,
                                      .firstLookup = 2,
                                      .lastLookup = 3,
                                      .disableClassAfterType = true,
                                      .disableEndOnceSet = true,
                                      .keepsDates = true};
  return m;
}

// Bank information: enabling as the employees with accumulated concepts.
const PayrollPeriodMembers& winBcoMembers() {
  static const PayrollPeriodMembers m{.window = "Zebo:WinBco",
                                      .controls = layouts::bankInformationBlock,
                                      .payrollLookup = 5,
                                      .firstLookup = 1,
                                      .lastLookup = 2,
                                      .disableAtOpening = true,
                                      .disableEndOnceSet = true,
                                      .keepsDates = true};
  return m;
}

}  // namespace qaru::accumulations
