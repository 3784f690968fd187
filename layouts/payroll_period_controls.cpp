/*
 * Builds the controls of the payroll and period block from a definition that holds one window's
 * texts, button names and top left corner. payrollPeriodControls() turns a definition into placed
 * controls, all() lists them in block order, and payrollPeriodControlNames() runs both to get the
 * use names. The functions at the end return the shared definitions, two of them copied from
 * another block with a new position. The entries have the same use names in every block, so only
 * the definition tells one window's block from another's.
 */
#include "layouts/payroll_period_controls.hpp"

namespace qaru::layouts {

namespace {
// The block's rows: the payroll, then the period labels (when the window
// has them), then the two ends of the range side by side.
constexpr int kEntryX = 48;
constexpr int kRow = 16;
}  // namespace

// Every position is an offset from d.at, so moving a block means changing that one point. A label
// that the definition leaves empty gets no control here: its field stays default-built and its has
// flag stays false.
PayrollPeriodControls payrollPeriodControls(const PayrollPeriodControlsDef& d) {
  const int x = d.at.x, y = d.at.y;
  PayrollPeriodControls c;
  c.payrollText = ctl::prompt(kPayrollText, d.payrollText, {x, y + 1, 44, 10});
  c.typeEntry = ctl::entry(kTipoNom, "@s2", {x + kEntryX, y, 16, 10}).tip("Tipo de Nómina");
  c.classEntry = ctl::entry(kClaseNom, "@s2", {x + kEntryX + 18, y, 16, 10}).tip("Clase de Nómina");
  c.payrollButton = ctl::button(d.payrollButton, "...", {x + kEntryX + 36, y - 1, 12, 12});
  int py = y + kRow;
  c.hasFromText = !d.fromText.empty();
  c.hasToText = !d.toText.empty();
  // A period text that is a label takes this branch even without a "Desde" text. Here the labels
  // get a line of their own and the entries drop 10 below it. With accumulatedConceptsBlock() at y
  // 27, the labels stand at 43, the entries at 53 and the period text at 54.
  if (d.periodTextIsLabel || c.hasFromText) {
    // The labels stand over the entries they name.
    c.periodText = d.periodTextIsLabel
                       ? ctl::string(kPeriodText, d.periodText, {x, py + 11, 44, 10})
                       : ctl::prompt(kPeriodText, d.periodText, {x, py + 11, 44, 10});
    if (c.hasFromText) c.fromText = ctl::string(kFromText, d.fromText, {x + kEntryX, py, 40, 10});
    if (c.hasToText)
      c.toText = d.toTextIsLabel ? ctl::string(kToText, d.toText, {x + kEntryX + 66, py, 40, 10})
                                 : ctl::prompt(kToText, d.toText, {x + kEntryX + 66, py, 40, 10});
    // Must come after the labels are placed and before end() runs, because end() reads py by
    // reference.
    py += 10;
  } else {
    c.periodText = ctl::prompt(kPeriodText, d.periodText, {x, py + 1, 44, 10});
    // With no label line the entries stay on this row, so a lone "Hasta" goes 9 above them.
    if (c.hasToText) c.toText = ctl::prompt(kToText, d.toText, {x + kEntryX + 66, py - 9, 40, 10});
  }
  // Lays out one end of the range from its left edge ex. The button ends at ex + 64, so the second
  // end, 66 further right, starts 2 units after it.
  auto end = [&](int ex, const char* year, const char* month, const char* period,
                 const std::string& button, ControlDef& y4, ControlDef& m2, ControlDef& p2,
                 ControlDef& b) {
    y4 = ctl::entry(year, "@s4", {ex, py, 22, 10}).tip("Año");
    m2 = ctl::entry(month, "@s2", {ex + 24, py, 12, 10}).tip("Mes");
    p2 = ctl::entry(period, "@s2", {ex + 38, py, 12, 10}).tip("Periodo");
    b = ctl::button(button, "...", {ex + 52, py - 1, 12, 12});
  };
  end(x + kEntryX, kAnoD, kMesD, kPrdD, d.firstButton, c.firstYear, c.firstMonth, c.firstPeriod,
      c.firstButton);
  end(x + kEntryX + 66, kAnoH, kMesH, kPrdH, d.lastButton, c.lastYear, c.lastMonth, c.lastPeriod,
      c.lastButton);
  return c;
}

// The two optional labels are added only when their flags are set, so a default-built control
// never reaches a window. A block has 13 controls without them and 15 with both.
std::vector<ControlDef> PayrollPeriodControls::all() const {
  std::vector<ControlDef> out = {payrollText, typeEntry, classEntry, payrollButton, periodText};
  if (hasFromText) out.push_back(fromText);
  if (hasToText) out.push_back(toText);
  for (const ControlDef* c : {&firstYear, &firstMonth, &firstPeriod, &firstButton, &lastYear,
                              &lastMonth, &lastPeriod, &lastButton})
    out.push_back(*c);
  return out;
}

// Builds the whole block again just to read the names, which keeps the list in step with the
// labels the definition really has.
std::vector<std::string> payrollPeriodControlNames(const PayrollPeriodControlsDef& def) {
  std::vector<std::string> out;
  for (const ControlDef& c : payrollPeriodControls(def).all()) out.push_back(c.useName);
  return out;
}

const PayrollPeriodControlsDef& accumulationsBlock() {
  static const PayrollPeriodControlsDef d{.payrollText = "Nomina :",
                                          .payrollButton = "?CallLookup:2",
                                          .periodText = "Periodo :",
                                          .firstButton = "?CallLookup:5",
                                          .lastButton = "?CallLookup:6",
                                          .at = {12, 30}};
  return d;
}

const PayrollPeriodControlsDef& accumulatedConceptsBlock() {
  static const PayrollPeriodControlsDef d{.payrollText = "Clase Nomina:",
                                          .payrollButton = "?CallLookup:5",
                                          .periodText = "Periodo:",
                                          .periodTextIsLabel = true,
                                          .fromText = "Desde",
                                          .toText = "Hasta",
                                          .toTextIsLabel = true,
                                          .firstButton = "?CallLookup",
                                          .lastButton = "?CallLookup:2",
                                          .at = {21, 27}};
  return d;
}

const PayrollPeriodControlsDef& overtimeBlock() {
  static const PayrollPeriodControlsDef d{.payrollText = "Nomina:",
                                          .payrollButton = "?CallLookup",
                                          .periodText = "Periodo:",
                                          .fromText = "Desde",
                                          .toText = "Hasta",
                                          .firstButton = "?CallLookup:2",
                                          .lastButton = "?CallLookup:3",
                                          .at = {12, 10}};
  return d;
}

const PayrollPeriodControlsDef& costHistoryBlock() {
  // Changes a copy, so overtimeBlock() keeps its own position, while a later change to its texts
  // or buttons also reaches this block.
  static const PayrollPeriodControlsDef d = [] {
    PayrollPeriodControlsDef c = overtimeBlock();
    c.at = {12, 24};
    return c;
  }();
  return d;
}

const PayrollPeriodControlsDef& bankInformationBlock() {
  static const PayrollPeriodControlsDef d = [] {
    PayrollPeriodControlsDef c = accumulatedConceptsBlock();
    c.at = {12, 42};
    return c;
  }();
  return d;
}

}  // namespace qaru::layouts
