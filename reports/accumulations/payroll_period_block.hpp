#pragma once
// The payroll and period block: one payroll (type and class) and a range of
// its payroll periods (first and last year, month and period), chosen in a
// parameter window, checked, looked up, and left in the globals the reports
// read (GLO:TIPO_NOM, GLO:CLASE_NOM, GLO:ANO_D ... GLO:PRD_H, and in the
// windows that keep them the first period's start in GLO:F_D and the last
// period's end in GLO:F_H). The globals keep their values from one window to
// the next: opening a window resets none of them.
//
// Five windows share it; what each does differently is its row of the
// member table (payroll_period_members.cpp). A window embeds the block so:
//
//   class WinAcu : public ParameterWindow {
//    public:
//     WinAcu() : ParameterWindow(def()), block_(*this, winAcuMembers()) {}
//    protected:
//     void setUp() override { block_.opened(); }        // enabling at opening
//     Level takeAccepted(Level level) override {
//       if (auto handled = block_.takeAccepted()) return *handled;
//       ...                                              // the window's own controls
//       if (!block_.readyForReport()) return Level::Notify;   // on its report button
//     }
//    private:
//     PayrollPeriodBlock block_;
//   };
//
// and its ParameterWindowDef takes the block's variables and lookups:
//   s.uses = {...own...}; appendBlockUses(s.uses);
//   appendBlockLookups(s.lookups, winAcuMembers());
// Its layout takes the controls from layouts::payrollPeriodControls(...) of
// its members' `controls` (layouts/payroll_period_controls.hpp).
//
// The checks: a typed type or year is looked for among the rows that match
// what was typed (the payroll of that type, the periods of that payroll and
// year), never completed with key parts another read left in a buffer; when
// none matches the lookup opens, and a cancelled lookup copies nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/parameter_window.hpp"
#include "layouts/payroll_period_controls.hpp"

namespace qaru::accumulations {

// What the report button checks of the block before a report runs.
enum class PayrollPeriodCheck {
  // Payroll and both ends given: " Parametros no definidos", focus to the type.
  Parameters,
  // Payroll given ("Seleccione el tipo de nomina"), then the years of both
  // ends ("Seleccione uno de los Tipos de Periodo").
  PayrollAndYears,
  // Nothing of the block's own; only the ends a report needs (see readyForReport).
  EndsOnly,
};

// One window's row of the member table.
struct PayrollPeriodMembers {
  const char* window = "";  // "Zebo:WinAcu"
  const layouts::PayrollPeriodControlsDef& (*controls)() = nullptr;
  // The numbers of the window's lookups in Run(number, request).
  int payrollLookup = 0;
  int firstLookup = 0;
  int lastLookup = 0;
  // When the window opens: the class entry disabled if a type is given, the
  // first month and period entries if a first year is given.
  bool disableAtOpening = false;
  // The class entry disabled after every type check and payroll lookup.
  bool disableClassAfterType = false;
  // An end's month and period entries disabled once that end is set.
  bool disableEndOnceSet = false;
  // GLO:F_D and GLO:F_H follow the first and the last period.
  bool keepsDates = false;
  // The typed-value checks wait while the window accepts all its fields at once.
  bool skipChecksWhileAcceptingAll = false;
  PayrollPeriodCheck check = PayrollPeriodCheck::EndsOnly;
};

const PayrollPeriodMembers& winAcuMembers();        // ZEBO:WINACU
const PayrollPeriodMembers& winEmpAcu18Members();   // ZEBO:WINEMPACU18
const PayrollPeriodMembers& winExtrasMembers();     // ZEBO:WINEXTRAS
const PayrollPeriodMembers& winHccMembers();        // ZEBO:WINHCC
const PayrollPeriodMembers& winBcoMembers();        // ZEBO:WINBCO

// The entries' variables, for the window's ParameterWindowDef::uses.
void appendBlockUses(std::vector<std::pair<std::string, Binding>>& uses);
// The payroll lookup VIN:SLCNOM and the period lookup VIN:SLCCPR1 under the
// members' numbers, for the window's ParameterWindowDef::lookups.
void appendBlockLookups(std::vector<std::pair<int, std::function<void()>>>& lookups,
                        const PayrollPeriodMembers& members);

// A period as one text that orders as the periods do: the year in four
// digits, month and period in two (digits padded with zeros on the left, so
// "2024", "1", "2" and "2024", "01", "02" are one period); blank when all
// three are blank.
std::string periodKey(std::string_view year, std::string_view month, std::string_view period);

class PayrollPeriodBlock {
 public:
  PayrollPeriodBlock(ParameterWindow& window, const PayrollPeriodMembers& members);

  const PayrollPeriodMembers& members() const { return members_; }

  // The enabling at opening (call from the window's setUp()).
  void opened();
  // The block's part of TakeAccepted: the level when the accepted control is
  // one of the block's (Notify: the event's handling ends there), nullopt when
  // it is not.
  std::optional<Level> takeAccepted();
  // The report button's check of the block. False: the message was shown,
  // the focus is on the field to mend, and no report is to run. A first period
  // after the last is always refused; `endsNeeded` says whether the report
  // the window is about to run reads the period range (a blank end would
  // then select nothing).
  bool readyForReport(bool endsNeeded = true);
  // Shows or hides the whole block; shown, its entries are required.
  void show(bool shown);
  // The window is accepting all its fields at once.
  void setAcceptingAll(bool on) { acceptingAll_ = on; }

 private:
  enum class End { First, Last };
  Level typeAccepted();
  Level payrollButton();
  Level yearAccepted(End end);
  Level periodButton(End end);
  void takePeriod(End end);
  bool findPayroll();
  bool findPeriod(End end);
  bool refuse(const std::string& text, const char* focus);
  bool checksWait() const;

  ParameterWindow& window_;
  const PayrollPeriodMembers& members_;
  layouts::PayrollPeriodControlsDef controls_;
  bool acceptingAll_ = false;
};

}  // namespace qaru::accumulations
