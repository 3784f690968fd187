#pragma once
// The payroll and period block's controls, as the five windows that choose
// one payroll and a range of its periods show them: the payroll (type and
// class entries with their "..." button) and the first and last periods
// (year, month and period entries, each end with its "..." button). The
// entries are always named after the globals they show (?GLO:TIPO_NOM ...
// ?GLO:PRD_H); the prompts, labels and buttons are each window's own.
//
// A window's layout takes the controls it needs from one PayrollPeriodControls,
// in the order its layout lists them:
//   const PayrollPeriodControls b = payrollPeriodControls(accumulationsBlock());
//   .controls = {..., b.typeEntry, b.classEntry, b.payrollButton, ...}
// or all of them at once, in the block's own order, with b.all().
#include <string>
#include <vector>

#include "framework/window/control.hpp"

namespace qaru::layouts {

inline constexpr const char* kTipoNom = "?GLO:TIPO_NOM";
inline constexpr const char* kClaseNom = "?GLO:CLASE_NOM";
inline constexpr const char* kAnoD = "?GLO:ANO_D";
inline constexpr const char* kMesD = "?GLO:MES_D";
inline constexpr const char* kPrdD = "?GLO:PRD_D";
inline constexpr const char* kAnoH = "?GLO:ANO_H";
inline constexpr const char* kMesH = "?GLO:MES_H";
inline constexpr const char* kPrdH = "?GLO:PRD_H";
// The texts in front of the entries.
inline constexpr const char* kPayrollText = "?NOMINA:PROMPT";
inline constexpr const char* kPeriodText = "?PERIODO:PROMPT";
inline constexpr const char* kFromText = "?DESDE:LABEL";
inline constexpr const char* kToText = "?HASTA:PROMPT";

// What differs from one window to the next.
struct PayrollPeriodControlsDef {
  std::string payrollText{};    // "Nomina :"
  std::string payrollButton{};  // "?CallLookup:2"
  std::string periodText{};     // "Periodo :"
  bool periodTextIsLabel = false;  // a label, not a prompt ("Periodo:" over "Desde" and "Hasta")
  std::string fromText{};            // "Desde" (a label); empty: none
  std::string toText{};              // "Hasta"; empty: none
  bool toTextIsLabel = false;      // "Hasta" a label rather than a prompt
  std::string firstButton{};         // "?CallLookup:5"
  std::string lastButton{};          // "?CallLookup:6"
  Rect at{};                       // top left of the block; width and height unused
};

struct PayrollPeriodControls {
  ControlDef payrollText, typeEntry, classEntry, payrollButton;
  ControlDef periodText, fromText, toText;
  ControlDef firstYear, firstMonth, firstPeriod, firstButton;
  ControlDef lastYear, lastMonth, lastPeriod, lastButton;
  bool hasFromText = false, hasToText = false;
  // Every control, in the block's order.
  std::vector<ControlDef> all() const;
};

PayrollPeriodControls payrollPeriodControls(const PayrollPeriodControlsDef& def);

// The use names of every control of the block a window lays out, prompts
// and labels included (a window that hides the block hides these).
std::vector<std::string> payrollPeriodControlNames(const PayrollPeriodControlsDef& def);

// The five windows' blocks.
const PayrollPeriodControlsDef& accumulationsBlock();          // ZEBO:WINACU
const PayrollPeriodControlsDef& accumulatedConceptsBlock();    // ZEBO:WINEMPACU18
const PayrollPeriodControlsDef& overtimeBlock();               // ZEBO:WINEXTRAS
const PayrollPeriodControlsDef& costHistoryBlock();            // ZEBO:WINHCC
const PayrollPeriodControlsDef& bankInformationBlock();        // ZEBO:WINBCO

}  // namespace qaru::layouts
