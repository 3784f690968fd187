/*
 * Keeps one payroll and a range of its periods in globals that outlive the window, and lets events
 * on the block's controls change them. An accepted type or year is first searched in NOM or CPR,
 * and the selection lookup opens when no row matches; the buttons go straight to the lookup.
 * Either way the chosen row passes through the table's shared record buffer, from which it is
 * copied to the globals, so nothing may read another row in between. The report check then works
 * on the globals alone, comparing the two ends as padded text keys.
 */
#include "reports/accumulations/payroll_period_block.hpp"

#include <cctype>

#include "frame/globals.hpp"
#include "frame/procedure_call.hpp"
#include "framework/runtime/text.hpp"
#include "framework/window/message_box.hpp"
#include "platform/dictionary/payroll_tables.hpp"
#include "platform/dictionary/table_files.hpp"

namespace qaru::accumulations {

namespace L = layouts;

void appendBlockUses(std::vector<std::pair<std::string, Binding>>& uses) {
  ModuleGlobals& g = glo();
  dict::Globals& d = dict::glo();
  uses.insert(uses.end(), {{L::kTipoNom, bind(d.tipo_nom)},
                           {L::kClaseNom, bind(d.clase_nom)},
                           {L::kAnoD, bind(g.ano_d)},
                           {L::kMesD, bind(g.mes_d)},
                           {L::kPrdD, bind(g.prd_d)},
                           {L::kAnoH, bind(g.ano_h)},
                           {L::kMesH, bind(g.mes_h)},
                           {L::kPrdH, bind(g.prd_h)}});
}

// Both ends open the same period lookup; the number it runs under is all that tells them apart.
void appendBlockLookups(std::vector<std::pair<int, std::function<void()>>>& lookups,
                        const PayrollPeriodMembers& m) {
  const std::function<void()> period = procedureCall("VIN:SLCCPR1");
  lookups.insert(lookups.end(), {{m.payrollLookup, procedureCall("VIN:SLCNOM")},
                                 {m.firstLookup, period},
                                 {m.lastLookup, period}});
}

namespace {

// Blanks are cut on both sides, then zeros are added only if all that remains is digits: "7" in
// width 2 gives "07", while "A" stays "A". Longer text is never shortened.
std::string padded(std::string_view code, std::size_t width) {
  std::string t = clip(std::string(code));
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  bool digits = !t.empty();
  for (char c : t) digits = digits && std::isdigit(static_cast<unsigned char>(c));
  if (digits && t.size() < width) t.insert(0, width - t.size(), '0');
  return t;
}

}  // namespace

// Blank parts add nothing, so a year alone gives "2024", which sorts before "20240101". Only three
// blank parts give the empty key that the report check takes as a missing end.
std::string periodKey(std::string_view year, std::string_view month, std::string_view period) {
  if (clip(std::string(year)).empty() && clip(std::string(month)).empty() &&
      clip(std::string(period)).empty())
    return {};
  return padded(year, 4) + padded(month, 2) + padded(period, 2);
}

// The window and the member row are held by reference and must outlive the block; the functions of
// the member table return statics, which do. The row's `controls` function is called here, so it
// must be set.
PayrollPeriodBlock::PayrollPeriodBlock(ParameterWindow& window, const PayrollPeriodMembers& m)
    : window_(window), members_(m), controls_(m.controls()) {}

void PayrollPeriodBlock::opened() {
  if (!members_.disableAtOpening) return;
  Window& w = window_.win();
  if (!dict::glo().tipo_nom.empty()) w.disable(L::kClaseNom);
  if (!glo().ano_d.empty()) {
    w.disable(L::kMesD);
    w.disable(L::kPrdD);
  }
}

// Control 0 leaves first because find() gives 0 for a name the window lacks, and such a name would
// otherwise match. The class, month and period entries are not handled here and go back to the
// window as nullopt.
std::optional<Level> PayrollPeriodBlock::takeAccepted() {
  Window& w = window_.win();
  const int control = window_.field();
  if (control == 0) return std::nullopt;
  auto is = [&](const std::string& name) { return w.find(name) == control; };
  if (is(L::kTipoNom)) return typeAccepted();
  if (is(controls_.payrollButton)) return payrollButton();
  if (is(L::kAnoD)) return yearAccepted(End::First);
  if (is(controls_.firstButton)) return periodButton(End::First);
  if (is(L::kAnoH)) return yearAccepted(End::Last);
  if (is(controls_.lastButton)) return periodButton(End::Last);
  return std::nullopt;
}

bool PayrollPeriodBlock::checksWait() const {
  return members_.skipChecksWhileAcceptingAll && acceptingAll_;
}

// The payroll of the typed type: the one of the class shown when there is
// one, else the first of that type.
bool PayrollPeriodBlock::findPayroll() {
  data::FileManager& nom = dict::fileOf("NOM");
  const std::string type = dict::glo().tipo_nom.clipped();
  if (nom.lookup("NOM:NOMLLAVE", {Value(type), Value(dict::glo().clase_nom.clipped())})) return true;
  // With the class cleared, reading starts at the first class of the type. The row read may
  // already belong to the next type, hence the comparison after next().
  nom.clear();
  dict::nom().payrollTypeKey = type;
  nom.set("NOM:NOMLLAVE");
  if (nom.next() && dict::nom().payrollTypeKey.clipped() == type) return true;
  nom.clear();
  return false;
}

Level PayrollPeriodBlock::typeAccepted() {
  Window& w = window_.win();
  dict::Globals& d = dict::glo();
  if (checksWait()) return Level::Benign;
  // A blank type that is not required skips the search and leaves the class as it was.
  if (!d.tipo_nom.empty() || w.control(L::kTipoNom).required) {
    if (findPayroll()) {
      d.clase_nom = dict::nom().payrollClassKey.str();
    } else {
      dict::fileOf("NOM").clear();
      dict::nom().payrollTypeKey = d.tipo_nom.str();
      if (window_.Run(members_.payrollLookup, Request::Select) != Response::Completed) {
        // The typed type stays in its global; the focus returns to it, and Notify ends the event.
        w.select(L::kTipoNom);
        return Level::Notify;
      }
      d.tipo_nom = dict::nom().payrollTypeKey.str();
      d.clase_nom = dict::nom().payrollClassKey.str();
    }
  }
  if (members_.disableClassAfterType) w.disable(L::kClaseNom);
  window_.Reset();
  return Level::Benign;
}

Level PayrollPeriodBlock::payrollButton() {
  dict::Globals& d = dict::glo();
  window_.Update();
  dict::fileOf("NOM").clear();
  dict::nom().payrollTypeKey = d.tipo_nom.str();
  dict::nom().payrollClassKey = d.clase_nom.str();
  if (window_.Run(members_.payrollLookup, Request::Select) == Response::Completed) {
    d.tipo_nom = dict::nom().payrollTypeKey.str();
    d.clase_nom = dict::nom().payrollClassKey.str();
  }
  if (members_.disableClassAfterType) window_.win().disable(L::kClaseNom);
  window_.Reset(true);
  return Level::Benign;
}

// The period of the typed year of the payroll shown: the end's own month and
// period when that year has them, else the year's first period for the first
// end and its last for the last end. The row found stands in the CPR buffer.
bool PayrollPeriodBlock::findPeriod(End end) {
  const ModuleGlobals& g = glo();
  const dict::Globals& d = dict::glo();
  const bool first = end == End::First;
  const std::string type = d.tipo_nom.clipped(), klass = d.clase_nom.clipped();
  const std::string year = (first ? g.ano_d : g.ano_h).clipped();
  data::FileManager& cpr = dict::fileOf("CPR");
  if (cpr.lookup("CPR:CPRLLAVE", {Value(type), Value(klass), Value(year),
                                  Value((first ? g.mes_d : g.mes_h).clipped()),
                                  Value((first ? g.prd_d : g.prd_h).clipped())}))
    return true;
  // Month and period start at their lowest values, so that reading begins before the year's first
  // period.
  cpr.clearLowest();
  dict::Cpr& row = dict::cpr();
  row.calendarPayrollType = type;
  row.calendarPayrollClass = klass;
  row.calendarYear = year;
  cpr.set("CPR:CPRLLAVE");
  // `row` is the file's own buffer, and the next() that ends the loop may overwrite it with
  // another year's period. The copy keeps the last match: for periods 01/01 to 12/02, the first
  // end stops at 01/01 and the last end keeps 12/02.
  std::optional<dict::Cpr> found;
  while (cpr.next() && row.calendarPayrollType.clipped() == type &&
         row.calendarPayrollClass.clipped() == klass && row.calendarYear.clipped() == year) {
    found = row;
    if (first) break;
  }
  if (!found) {
    cpr.clear();
    return false;
  }
  row = *found;
  return true;
}

// The end takes the period in the CPR buffer; a first period given while the
// last is blank is the last one too.
void PayrollPeriodBlock::takePeriod(End end) {
  ModuleGlobals& g = glo();
  const dict::Cpr& row = dict::cpr();
  Window& w = window_.win();
  if (end == End::First) {
    g.ano_d = row.calendarYear.str();
    g.mes_d = row.mes.str();
    g.prd_d = row.periodo.str();
    if (members_.keepsDates) g.f_d = row.f_ini;
    if (members_.disableEndOnceSet) {
      w.disable(L::kMesD);
      w.disable(L::kPrdD);
    }
    // A last end already given is kept. If it is blank, the code below copies the same row:
    // 2024/01/01 as first period also becomes the last, with that period's closing date where
    // dates are kept.
    if (!g.ano_h.empty()) return;
  }
  g.ano_h = row.calendarYear.str();
  g.mes_h = row.mes.str();
  g.prd_h = row.periodo.str();
  if (members_.keepsDates) g.f_h = row.f_fin;
  if (members_.disableEndOnceSet) {
    w.disable(L::kMesH);
    w.disable(L::kPrdH);
  }
}

namespace {
// Month and period stay cleared here; the period button adds the end's own afterwards, while a
// typed year opens the lookup without them.
void primePeriodLookup(const CString<5>& year) {
  dict::fileOf("CPR").clear();
  dict::Cpr& row = dict::cpr();
  row.calendarPayrollType = dict::glo().tipo_nom.str();
  row.calendarPayrollClass = dict::glo().clase_nom.str();
  row.calendarYear = year.str();
}
}  // namespace

Level PayrollPeriodBlock::yearAccepted(End end) {
  Window& w = window_.win();
  const bool first = end == End::First;
  const char* entry = first ? L::kAnoD : L::kAnoH;
  const CString<5>& year = first ? glo().ano_d : glo().ano_h;
  if (checksWait()) return Level::Benign;
  if (year.empty() && !w.control(entry).required) {
    window_.Reset();
    return Level::Benign;
  }
  if (!findPeriod(end)) {
    primePeriodLookup(year);
    if (window_.Run(first ? members_.firstLookup : members_.lastLookup, Request::Select) !=
        Response::Completed) {
      w.select(entry);
      return Level::Notify;
    }
  }
  takePeriod(end);
  window_.Reset();
  return Level::Benign;
}

// The lookup opens even when the end is already complete. If it is cancelled, the globals stay as
// they are, and the result is Benign, unlike for a typed year.
Level PayrollPeriodBlock::periodButton(End end) {
  const bool first = end == End::First;
  window_.Update();
  primePeriodLookup(first ? glo().ano_d : glo().ano_h);
  dict::Cpr& row = dict::cpr();
  row.mes = (first ? glo().mes_d : glo().mes_h).str();
  row.periodo = (first ? glo().prd_d : glo().prd_h).str();
  if (window_.Run(first ? members_.firstLookup : members_.lastLookup, Request::Select) ==
      Response::Completed)
    takePeriod(end);
  window_.Reset(true);
  return Level::Benign;
}

bool PayrollPeriodBlock::refuse(const std::string& text, const char* focus) {
  message(text, "", MessageIcon::Question, buttons::kOk);
  window_.win().select(focus);
  return false;
}

bool PayrollPeriodBlock::readyForReport(bool endsNeeded) {
  const ModuleGlobals& g = glo();
  const dict::Globals& d = dict::glo();
  const std::string first = periodKey(g.ano_d.str(), g.mes_d.str(), g.prd_d.str());
  const std::string last = periodKey(g.ano_h.str(), g.mes_h.str(), g.prd_h.str());
  switch (members_.check) {
    case PayrollPeriodCheck::Parameters:
      // Here both ends are required whatever `endsNeeded` says.
      if (d.tipo_nom.empty() || d.clase_nom.empty() || first.empty() || last.empty())
        return refuse(" Parametros no definidos", L::kTipoNom);
      break;
    case PayrollPeriodCheck::PayrollAndYears:
      if (d.tipo_nom.empty() || d.clase_nom.empty())
        return refuse("Seleccione el tipo de nomina", L::kTipoNom);
      // Without its last year the range would select nothing.
      if (g.ano_d.empty() || (endsNeeded && g.ano_h.empty()))
        return refuse("Seleccione uno de los Tipos de Periodo", g.ano_d.empty() ? L::kAnoD : L::kAnoH);
      break;
    case PayrollPeriodCheck::EndsOnly:
      // A report over the range would print nothing and look complete.
      if (endsNeeded && (first.empty() || last.empty()))
        return refuse(" Parametros no definidos", first.empty() ? L::kAnoD : L::kAnoH);
      break;
  }
  // The order is checked only when both ends are given. Padding matters: November "20241101" is
  // after February "20240201" and is refused, whereas unpadded "2024111" would sort before
  // "202421".
  if (!first.empty() && !last.empty() && first > last)
    return refuse("El Periodo Desde es mayor que el Periodo Hasta", L::kAnoD);
  return true;
}

void PayrollPeriodBlock::show(bool shown) {
  Window& w = window_.win();
  for (const std::string& name : L::payrollPeriodControlNames(controls_)) {
    if (w.find(name) == 0) continue;
    // A control hidden by rights meets neither branch when the block is shown, so it stays as it
    // is.
    if (shown && !window_.hiddenByRights(name))
      w.unhide(name);
    else if (!shown)
      w.hide(name);
  }
  // The required flag also steers the typed checks: with the block hidden, a blank type or year is
  // accepted without opening a lookup.
  for (const char* entry : {L::kTipoNom, L::kClaseNom, L::kAnoD, L::kMesD, L::kPrdD, L::kAnoH,
                            L::kMesH, L::kPrdH})
    w.setRequired(entry, shown);
}

}  // namespace qaru::accumulations
