#include "criteria/range_form.hpp"

#include <cctype>
#include <cstdlib>

#include "criteria/classification_catalog.hpp"
#include "frame/procedure_call.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "platform/services/system_services.hpp"
#include "layouts/criteria_layouts.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"
#include "platform/liquidation/structure_levels.hpp"
#include "framework/runtime/picture.hpp"
#include "framework/window/message_box.hpp"

namespace qaru::criteria {
namespace {

bool allDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string dayDigits(Date d) {
  return std::to_string(d);
}

// A date row's limit holds a day number; any other text counts as no date.
Date dayNumber(const std::string& limit) {
  return allDigits(limit) ? static_cast<Date>(std::atol(limit.c_str())) : 0;
}

Binding limitDate(CString<21>& limit) {
  return {[&limit] { return Value(static_cast<double>(dayNumber(limit.clipped()))); },
          [](const Value&) {}};
}

std::vector<std::pair<std::string, Binding>> formUses(FormKind kind) {
  QclRecord& b = dict::glo().qcl.buffer();
  std::vector<std::pair<std::string, Binding>> uses = {{"?QCL:CLASIFICA", bind(b.clasifica)},
                                                       {"?QCL:CNS", bind(b.cns)},
                                                       {"?QCL:CAMPO", bind(b.campo)},
                                                       {"?QCL:DESDE", bind(b.desde)},
                                                       {"?QCL:HASTA", bind(b.hasta)}};
  if (kind == FormKind::Employee) {
    uses.emplace_back("?glo:f_d", bind(glo().f_d));
    uses.emplace_back("?glo:f_h", bind(glo().f_h));
  } else if (kind == FormKind::Grouping) {
    uses.emplace_back("?GLO:F_D", bind(glo().f_d));
    uses.emplace_back("?GLO:F_H", bind(glo().f_h));
  } else if (kind == FormKind::Bank) {
    // The bank form's date displays show the dates its limits hold: a date
    // picked there belongs to the row until "Aceptar", and never takes the
    // place of the payroll period's dates the bank reports print.
    uses.emplace_back("?GLO:F_D", limitDate(b.desde));
    uses.emplace_back("?GLO:F_H", limitDate(b.hasta));
  }
  return uses;
}

ParameterWindowDef formDef(FormKind kind) {
  ParameterWindowDef s;
  s.uses = formUses(kind);
  s.closeButtons = {{"?Cancel", Response::Cancelled}};
  s.fullLookupRun = false;
  // The structure tables are opened here because the level checks read them.
  switch (kind) {
    case FormKind::Employee:
      s.procedureName = "Zebo:FrmQCL";
      s.layout = &layouts::qaru002();
      s.tables = {"DCT", "DTR", "DTS", "DTX"};
      s.rightsControls = {"?QCL:DESDE", "?Button3", "?QCL:HASTA", "?Button4",
                          "?glo:f_d",   "?glo:f_h", "?Button2",   "?Cancel"};
      break;
    case FormKind::Grouping:
      s.procedureName = "Zeb:FrmQCL";
      s.layout = &layouts::qaru026();
      s.tables = {"DCT", "DTS", "DTX"};
      s.rightsControls = {"?QCL:DESDE", "?Button3", "?QCL:HASTA",
                          "?Button4",   "?Button2", "?Cancel"};
      break;
    case FormKind::CostHistory:
      s.procedureName = "Zebo:FrmQCLH";
      s.layout = &layouts::qaru034();
      s.tables = {"CPT", "DTS", "DTX"};
      s.rightsControls = {"?QCL:DESDE", "?Button3", "?QCL:HASTA",
                          "?Button4",   "?Button2", "?Cancel"};
      break;    case FormKind::Bank:
      s.procedureName = "Zebo:FrmQCLBco";
      s.layout = &layouts::qaru048();
      s.tables = {"DCT", "DTR", "DTS", "DTX"};
      s.rightsControls = {"?QCL:DESDE", "?Button3", "?QCL:HASTA",
                          "?Button4",   "?Button2", "?Cancel"};
      break;
  }
  return s;
}

}  // namespace

RangeForm::RangeForm(FormKind kind) : ParameterWindow(formDef(kind)), kind_(kind) {}

std::string RangeForm::label() const {
  return clip(dict::glo().qcl.buffer().clasifica.str());
}

CString<21>& RangeForm::limit(bool lower) {
  QclRecord& b = dict::glo().qcl.buffer();
  return lower ? b.desde : b.hasta;
}

bool RangeForm::isControl(const char* name) const {
  const Window& w = const_cast<RangeForm*>(this)->win();
  int n = w.find(name);
  return n != 0 && n == field();
}

void RangeForm::setUp() {
  switch (kind_) {
    case FormKind::Employee:
      setUpEmployee();
      break;
    case FormKind::Grouping:
      setUpGrouping();
      break;
    case FormKind::CostHistory:
      setUpCostHistory();
      break;
    case FormKind::Bank:
      setUpBank();
      break;
  }
  win().display();
}

// The level as the structure spells it: a form's row may carry the same level
// in another letter case, and the level's values are stored under the
// structure's spelling.
std::string RangeForm::structureLevel() const {
  if (clip(liquidation::verDtr(label(), 0)).empty()) return label();
  return clip(dict::dtr().levelLabel.str());
}

bool RangeForm::nameLevel(bool replaceLabel) {
  std::string name = clip(liquidation::verDtr(label(), 0));
  // A level the structure does not name keeps its label, so the row stays
  // recognisable to the filter and the group texts.
  if (name.empty()) return false;
  if (replaceLabel) dict::glo().qcl.buffer().clasifica = name;
  dict::glo().qcl.buffer().criteriaCompanyLevelFlag = dict::dtr().levelCompanyFlag;
  return true;
}

void RangeForm::setUpEmployee() {
  Window& w = win();
  for (const char* c : {"?Button3", "?Button4", "?QCL:DESDE", "?QCL:HASTA"}) w.unhide(c);
  w.hide("?glo:f_d");
  w.hide("?glo:f_h");
  w.setText("?Button3", "...");
  w.setText("?Button4", "...");
  const std::string l = label();
  if (isLevelLabel(kind_, l)) {
    levelButtons(false);
  } else if (isDateLabel(l)) {
    w.move("?glo:f_d", w.control("?QCL:DESDE").at);
    w.move("?glo:f_h", w.control("?QCL:HASTA").at);
    w.unhide("?glo:f_d");
    w.unhide("?glo:f_h");
    w.hide("?QCL:DESDE");
    w.hide("?QCL:HASTA");
  }
}

void RangeForm::setUpGrouping() {
  Window& w = win();
  for (const char* c : {"?Button3", "?Button4", "?GLO:F_D", "?GLO:F_H"}) w.hide(c);
  const std::string l = label();
  if (isLevelLabel(kind_, l)) {
    if (nameLevel(true)) {
      w.unhide("?Button3");
      w.unhide("?Button4");
    }
  } else if (isDateLabel(l)) {
    for (const char* c : {"?Button3", "?Button4", "?GLO:F_D", "?GLO:F_H"}) w.unhide(c);
  }
}

void RangeForm::setUpCostHistory() {
  Window& w = win();
  w.unhide("?Button3");
  w.unhide("?Button4");
  if (isLevelLabel(kind_, label())) levelButtons(true);
}

void RangeForm::setUpBank() {
  Window& w = win();
  opened_ = dict::glo().qcl.buffer();
  w.hide("?GLO:F_D");
  w.hide("?GLO:F_H");
  w.unhide("?Button3");
  w.unhide("?Button4");
  const std::string l = label();
  if (isLevelLabel(kind_, l)) {
    levelButtons(false);
  } else if (isDateLabel(l)) {
    w.unhide("?GLO:F_D");
    w.unhide("?GLO:F_H");
  }
}

// A level's "..." buttons show only when the structure names the level.
void RangeForm::levelButtons(bool replaceLabel) {
  Window& w = win();
  w.hide("?Button3");
  w.hide("?Button4");
  if (nameLevel(replaceLabel)) {
    w.unhide("?Button3");
    w.unhide("?Button4");
  }
}

Level RangeForm::takeAccepted(Level level) {
  for (bool lower : {true, false}) {
    if (isControl(entryOf(lower))) {
      if (!clip(limit(lower).str()).empty() && !checkTyped(lower)) {
        win().display();
        win().select(entryOf(lower));
        return Level::Notify;
      }
      if (lower) fillUpper();
      win().display();
      return level;
    }
    if (isControl(lower ? "?Button3" : "?Button4")) {
      Update();
      requests().globalRequest = Request::Select;
      lookupButton(lower);
      if (lower) fillUpper();
      Reset(true);
      return level;
    }
    if (kind_ == FormKind::Employee && isControl(lower ? "?glo:f_d" : "?glo:f_h")) {
      typedDate(lower);
      return level;
    }
  }
  if (isControl("?Button2")) return accept() == Level::Notify ? Level::Notify : level;
  return level;
}

// The pick lists leave GLO:STRING99 alone when cancelled, and it may hold a
// code of another list or "Definida" from a grouping break: it is primed with
// the limit, so that a cancelled pick leaves the limit as it was.
bool RangeForm::pickInto(bool lower, const char* procedure) {
  dict::glo().string99 = clip(limit(lower).str());
  Response r = callProcedure(procedure);
  limit(lower) = dict::glo().string99.str();
  return r == Response::Completed;
}

// The pick list spells its codes "Ca", "So"...; employees' records hold them
// in capitals ("CA"), and the filter compares texts exactly, so a limit taken
// from the list as it is would select nobody.
bool RangeForm::pickMaritalStatus(bool lower) {
  bool completed = pickInto(lower, "ZEBO:ECIVIL");
  limit(lower) = upper(clip(limit(lower).str()));
  return completed;
}

bool RangeForm::checkTyped(bool lower) {
  const std::string l = label();
  const std::string v = clip(limit(lower).str());
  QclRecord& b = dict::glo().qcl.buffer();
  if (isLevelLabel(kind_, l)) {
    const bool perCompany = b.criteriaCompanyLevelFlag != 0;
    const std::string level = structureLevel();
    if (levelFound(level, v, perCompany)) return true;
    primeLevel(level, v, perCompany);
    auto chosen = runLevelLookup(perCompany);
    if (!chosen) return false;
    limit(lower) = *chosen;
    return true;
  }
  if (kind_ == FormKind::CostHistory) {
    if (l != "Concepto") return true;
    if (dict::fileOf("CPT").lookup("CPT:CPTLLAVE", {Value(v)})) return true;
    dict::fileOf("CPT").clear();
    dict::cpt().conceptCode = v;
    if (callLookup("RB5:SLCCPT") != Response::Completed) return false;
    limit(lower) = clip(dict::cpt().conceptCode.str());
    return true;
  }
  if (groupingRows()) {
    if (l == "Agrupacion") {
      if (dict::fileOf("AGR").lookup("AGR:AGRLLAVE", {Value(v)})) return true;
      dict::fileOf("AGR").clear();
      dict::agr().groupingCode = v;
      if (callLookup("RB5:BRWAGR") != Response::Completed) return false;
      limit(lower) = clip(dict::agr().groupingCode.str());
      return true;
    }
    if (l == "Dato") {
      bool completed = pickInto(lower, "ZEBO:BRWAGD");
      if (completed) limit(lower) = dict::glo().string99.str();
      return completed;
    }
  }
  if (l == "Estado Civil") return pickMaritalStatus(lower);
  if (l == "Sexo") return pickInto(lower, "ZEBO:SEXO");
  if (kind_ == FormKind::Bank && isDateLabel(l)) return typedDayNumber(lower);
  if (const CodeRow* row = codeRow(l)) {
    if (codeFound(*row, v)) return true;
    primeCode(*row, v);
    if (callLookup(row->lookup) != Response::Completed) return false;
    limit(lower) = chosenCode(*row);
  }
  return true;
}

void RangeForm::lookupButton(bool lower) {
  const std::string l = label();
  QclRecord& b = dict::glo().qcl.buffer();
  if (isLevelLabel(kind_, l)) {
    const bool perCompany = b.criteriaCompanyLevelFlag != 0;
    primeLevel(structureLevel(), clip(limit(lower).str()), perCompany);
    if (auto chosen = runLevelLookup(perCompany)) limit(lower) = *chosen;
    return;
  }
  if (kind_ == FormKind::CostHistory) {
    if (l == "Concepto" && callLookup("RB5:SLCCPT") == Response::Completed)
      limit(lower) = clip(dict::cpt().conceptCode.str());
    return;
  }
  if (groupingRows()) {
    if (l == "Agrupacion") {
      if (callLookup("RB5:BRWAGR") == Response::Completed) limit(lower) = clip(dict::agr().groupingCode.str());
      return;
    }
    if (l == "Dato") {
      pickInto(lower, "ZEBO:BRWAGD");
      return;
    }
  }
  if (l == "Estado Civil") {
    pickMaritalStatus(lower);
  } else if (l == "Sexo") {
    pickInto(lower, "ZEBO:SEXO");
  } else if (isDateLabel(l)) {
    calendar(lower);
  } else if (const CodeRow* row = codeRow(l)) {
    if (callLookup(row->lookup) == Response::Completed) limit(lower) = chosenCode(*row);
  }
}

void RangeForm::calendar(bool lower) {
  ModuleGlobals& g = glo();
  dict::Globals& dg = dict::glo();
  if (kind_ == FormKind::Bank) {
    // The calendar opens on the limit's own date and the pick goes into
    // the limit alone.
    const Date chosen = oCalendar(dayNumber(clip(limit(lower).str())));
    limit(lower) = chosen > 0 ? dayDigits(chosen) : std::string();
    win().display();
    return;
  }
  if (kind_ == FormKind::Grouping) {
    // The calendar starts at the day number the limit holds; a limit
    // without one starts at the last date chosen for that end.
    const std::string v = clip(limit(lower).str());
    Date start = allDigits(v) ? static_cast<Date>(std::atol(v.c_str())) : (lower ? g.f_d : g.f_h);
    Date chosen = oCalendar(start);
    (lower ? g.f_d : g.f_h) = chosen;
    limit(lower) = dayDigits(chosen);
    win().display();
    return;
  }
  win().setText("?Button3", "C");
  win().setText("?Button4", "C");
  if (lower) {
    g.f_d = oCalendar(g.f_d);
    dg.qcl.buffer().desde = dayDigits(g.f_d);
    if (clip(dg.qcl.buffer().hasta.str()).empty()) {
      g.f_h = g.f_d;
      dg.qcl.buffer().hasta = dg.qcl.buffer().desde.str();
    }
  } else {
    g.f_h = oCalendar(g.f_h);
    dg.qcl.buffer().hasta = dayDigits(g.f_h);
  }
  win().display();
}

// A date typed into a date entry is taken as the limit, as a calendar pick is.
void RangeForm::typedDate(bool lower) {
  ModuleGlobals& g = glo();
  dict::Globals& dg = dict::glo();
  Date d = lower ? g.f_d : g.f_h;
  limit(lower) = d > 0 ? dayDigits(d) : std::string();
  if (lower && clip(dg.qcl.buffer().hasta.str()).empty()) {
    g.f_h = g.f_d;
    dg.qcl.buffer().hasta = dg.qcl.buffer().desde.str();
  }
  win().display();
}

void RangeForm::fillUpper() {
  QclRecord& b = dict::glo().qcl.buffer();
  const std::string lower = clip(b.desde.str());
  const std::string upper = clip(b.hasta.str());
  const bool fill = kind_ == FormKind::CostHistory ? upper < lower : upper.empty();
  if (fill) b.hasta = b.desde.str();
}

// A limit typed into a bank date row: a day number stays, a date written
// day, month and year is turned into its day number; other text is refused.
bool RangeForm::typedDayNumber(bool lower) {
  const std::string v = clip(limit(lower).str());
  if (v.empty() || allDigits(v)) return true;
  try {
    const Date d = static_cast<Date>(deformatPicture("@d6.", v).toNumber());
    limit(lower) = d > 0 ? dayDigits(d) : std::string();
    return true;
  } catch (const RuntimeError& e) {
    message(e.what(), "Revise", MessageIcon::Question, buttons::kOk);
    return false;
  }
}

// The bank form accepts a date row only with its limits as dates in order.
bool RangeForm::bankDatesAccepted() {
  if (kind_ != FormKind::Bank || !isDateLabel(label())) return true;
  for (bool lower : {true, false})
    if (!typedDayNumber(lower)) {
      win().display();
      win().select(entryOf(lower));
      return false;
    }
  const QclRecord& b = dict::glo().qcl.buffer();
  const Date from = dayNumber(b.desde.clipped());
  const Date to = dayNumber(b.hasta.clipped());
  if (from > 0 && to > 0 && from > to) {
    message(kDatesTurnedRound, "", MessageIcon::Question, buttons::kOk);
    win().display();
    win().select("?QCL:DESDE");
    return false;
  }
  return true;
}

Level RangeForm::accept() {
  Update();
  if (!bankDatesAccepted()) return Level::Notify;
  acceptBufferedRow(dict::glo().qcl);
  accepted_ = true;
  SetResponse(response());
  return Level::Benign;
}

// A cancelled bank form leaves even the queue's buffer as it found it.
Level RangeForm::Kill() {
  if (kind_ == FormKind::Bank && !accepted_ && opened_) dict::glo().qcl.buffer() = *opened_;
  return ParameterWindow::Kill();
}

void zeboFrmQcl() {
  runWindowProcedure<RangeForm>(FormKind::Employee);
}
void zebFrmQcl() {
  runWindowProcedure<RangeForm>(FormKind::Grouping);
}
void zeboFrmQclH() {
  runWindowProcedure<RangeForm>(FormKind::CostHistory);
}
void zeboFrmQclBco() {
  runWindowProcedure<RangeForm>(FormKind::Bank);
}

QARU_EXPORT_PROCEDURE("ZEBO:FRMQCL", zeboFrmQcl);
QARU_EXPORT_PROCEDURE("ZEB:FRMQCL", zebFrmQcl);
QARU_EXPORT_PROCEDURE("ZEBO:FRMQCLH", zeboFrmQclH);
QARU_EXPORT_PROCEDURE("ZEBO:FRMQCLBCO", zeboFrmQclBco);

}  // namespace qaru::criteria
