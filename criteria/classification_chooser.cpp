/*
 * Lists the shared criteria queue in a window, opens a range form on one row at a time, and
 * reports to the caller whether the choice was completed. A single class serves the five windows:
 * each exported procedure builds a ChooserDef and hands it to runWindowProcedure. Control goes
 * from askDefaults, which fills an empty queue, to takeAccepted, which routes the pressed control
 * to indicate or proceed. The list, the range form and the later filter builder work on the same
 * queue, so its row order and the row in its buffer matter outside this window too.
 */
#include "criteria/classification_chooser.hpp"

#include "criteria/range_form.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/window/message_box.hpp"
#include "layouts/criteria_layouts.hpp"

namespace qaru::criteria {
namespace {

const std::vector<std::string> kListColumns = {"QCL:CNS", "QCL:CLASIFICA", "QCL:DESDE", "QCL:HASTA",
                                               "QCL:CAMPO"};

// Shared by the three windows that use the default button names of ChooserDef, which is why their
// definitions set neither indicar nor continuar. The layout is kept by address and has to outlive
// the definition.
ParameterWindowDef employeeWindow(std::string name, const WindowLayout& layout) {
  ParameterWindowDef s;
  s.procedureName = std::move(name);
  s.layout = &layout;
  s.firstField = "?LIST1";
  s.rightsControls = {"?Button2", "?Button3", "?Cancel"};
  s.closeButtons = {{"?Cancel", Response::Cancelled}};
  s.tables = {"EMP"};
  s.fullLookupRun = false;
  return s;
}

}  // namespace

// The base takes its copy of setup.window before setup is moved into chooser_, because bases are
// initialized ahead of members. Reading the window after the move would find it emptied.
ClassificationChooser::ClassificationChooser(ChooserDef setup)
    : ParameterWindow(setup.window), chooser_(std::move(setup)), rows_(dict::glo().qcl, kListColumns) {
  win().setRows("?LIST1", &rows_);
}

void ClassificationChooser::askDefaults() {
  addCatalogIfEmpty(dict::glo().qcl, chooser_.catalog);
  win().display();
}

Level ClassificationChooser::takeAccepted(Level level) {
  // A row taken in the list (double click, Enter) opens its range form, as
  // the button does.
  if (field() == win().find(chooser_.indicar) ||
      (field() == win().find("?LIST1") && event().kind == EventKind::Accepted)) {
    indicate();
    return level;
  }
  if (field() == win().find(chooser_.continuar)) return proceed(level);
  return level;
}

void ClassificationChooser::indicate() {
  QclQueue& q = dict::glo().qcl;
  if (q.empty()) return;
  int row = win().selectedRow("?LIST1");
  // A missing or outdated selection falls back to row 1, which exists because the empty queue has
  // already returned. With 24 rows, a selection of 0 or 25 reads row 1. Testing row < 1 first
  // keeps a negative number from being cast to a huge unsigned one.
  if (row < 1 || static_cast<std::size_t>(row) > q.records()) row = 1;
  // The form takes no argument: it works on the row this get leaves in the queue's buffer, so no
  // other row may be read before the form runs.
  q.get(static_cast<std::size_t>(row));
  Update();
  if (chooser_.form) chooser_.form();
  Reset(false);
  // An accepted priority can move the row, so the queue is sorted before it is shown again. The
  // direction also reaches the report, since criteriaFilterBuilder puts each later row's field in
  // front: priorities 1 and 2 give an order starting with the field of priority 2 when ascending,
  // and of priority 1 when descending.
  if (chooser_.descending)
    sortDescending(q);
  else
    sortAscending(q);
  win().display();
}

Level ClassificationChooser::proceed(Level level) {
  Update();
  // Both texts are emptied before the check for chosen rows, so they are lost even when the window
  // then stays open.
  dict::glo().filtrado = "";
  dict::glo().orden = "";
  if (!anyChosen(dict::glo().qcl)) {
    message("No Indico Clasificacion", chooser_.messageCaption, MessageIcon::Asterisk,
            buttons::kOk);
    switch (chooser_.nothingChosen) {
      case NothingChosen::CompleteAfterMessage:
        break;
      case NothingChosen::StayOpen:
        return Level::Notify;
      case NothingChosen::EndCancelled:
        return level;  // the registered button already closes it cancelled
    }
  }
  // Reached with a chosen row, or without one under CompleteAfterMessage. The other two cases
  // return earlier and so never report a completed choice.
  SetResponse(Response::Completed);
  return level;
}

ChooserDef zeboWinclaDef() {
  return {.window = employeeWindow("Zebo:wincla", layouts::qaru006()),
          .catalog = classificationCatalog(),
          .messageCaption = "!Atencion",
          .form = zeboFrmQcl};
}

ChooserDef zeboWinclaSegSocialDef() {
  return {.window = employeeWindow("Zebo:winclaSegSocial", layouts::qaru056()),
          .catalog = socialSecurityCatalog(),
          .messageCaption = "!Atencion",
          .form = zeboFrmQcl};
}

ChooserDef zebWinclaDef() {
  return {.window = employeeWindow("Zeb:Wincla", layouts::qaru028()),
          .catalog = groupingCatalog(),
          .descending = true,
          .nothingChosen = NothingChosen::StayOpen,
          .form = zebFrmQcl};
}

// Here "?OkButton" opens the range form and "?Close" continues. "?Close" is also registered as a
// cancelling button, and EndCancelled depends on that registration to end the window when no row
// is chosen.
ChooserDef zeboWinclaHccDef() {
  ParameterWindowDef w;
  w.procedureName = "Zebo:WinclaHCC";
  w.layout = &layouts::qaru035();
  w.firstField = "?LIST1";
  w.rightsControls = {"?OkButton", "?Close", "?Cancel"};
  w.closeButtons = {{"?Close", Response::Cancelled}, {"?Cancel", Response::Cancelled}};
  w.fullLookupRun = false;
  return {.window = std::move(w),
          .catalog = costHistoryCatalog(),
          .indicar = "?OkButton",
          .continuar = "?Close",
          .descending = true,
          .nothingChosen = NothingChosen::EndCancelled,
          .form = zeboFrmQclH};
}

// "?Button3" opens the range form here, while in employeeWindow it continues, so both controls are
// named explicitly. "?Close" is left out of closeButtons because StayOpen needs the window to
// survive it.
ChooserDef zeboWinclaBcoDef() {
  ParameterWindowDef w;
  w.procedureName = "Zebo:WinclaBCO";
  w.layout = &layouts::qaru049();
  w.firstField = "?LIST1";
  w.rightsControls = {"?Close", "?Cancel", "?Button3"};
  w.closeButtons = {{"?Cancel", Response::Cancelled}};
  w.fullLookupRun = false;
  return {.window = std::move(w),
          .catalog = bankCatalog(),
          .indicar = "?Button3",
          .continuar = "?Close",
          .nothingChosen = NothingChosen::StayOpen,
          .form = zeboFrmQclBco};
}

void zeboWincla() {
  runWindowProcedure<ClassificationChooser>(zeboWinclaDef());
}
void zebWincla() {
  runWindowProcedure<ClassificationChooser>(zebWinclaDef());
}
void zeboWinclaHcc() {
  runWindowProcedure<ClassificationChooser>(zeboWinclaHccDef());
}
void zeboWinclaSegSocial() {
  runWindowProcedure<ClassificationChooser>(zeboWinclaSegSocialDef());
}
void zeboWinclaBco() {
  runWindowProcedure<ClassificationChooser>(zeboWinclaBcoDef());
}

QARU_EXPORT_PROCEDURE("ZEBO:WINCLA", zeboWincla);
QARU_EXPORT_PROCEDURE("ZEB:WINCLA", zebWincla);
QARU_EXPORT_PROCEDURE("ZEBO:WINCLAHCC", zeboWinclaHcc);
QARU_EXPORT_PROCEDURE("ZEBO:WINCLASEGSOCIAL", zeboWinclaSegSocial);
QARU_EXPORT_PROCEDURE("ZEBO:WINCLABCO", zeboWinclaBco);

}  // namespace qaru::criteria
