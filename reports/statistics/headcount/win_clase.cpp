/*
 * Shows a list of fields and passes the chosen one on through a global. The rows come from the
 * module-wide QCLA queue: askDefaults fills it only when it is empty, and rows_ presents two of
 * its columns to the list control. When "?Close" is accepted, takeAccepted copies the selected
 * row's campo to string99, where the caller reads it after the window has returned.
 */
#include "reports/statistics/headcount/win_clase.hpp"

#include "frame/module_queues.hpp"
#include "frame/parameter_window.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/window/queue_rows.hpp"
#include "layouts/headcount_layouts.hpp"
#include "platform/dictionary/dictionary_globals.hpp"
#include "reports/statistics/headcount/headcount_fields.hpp"

namespace qaru::statistics {
namespace {

constexpr const char* kList = "?LIST1";

ParameterWindowDef winClaseDef() {
  ParameterWindowDef s;
  s.procedureName = "Zebo:WinClase";
  s.layout = &layouts::qaru076();
  s.firstField = kList;
  s.rightsControls = {"?Close", "?Cancel"};
  s.closeButtons = {{"?Close", Response::Cancelled}, {"?Cancel", Response::Cancelled}};
  s.tables = {"EMP"};
  s.fullLookupRun = false;
  return s;
}

class WinClase : public ParameterWindow {
 public:
  WinClase() : ParameterWindow(winClaseDef()), rows_(moduleQueues().qcla, {"QCLA:CAMPO", "QCLA:DESC"}) {
    win().setRows(kList, &rows_);
  }

 protected:
  void askDefaults() override {
    Queue<QclaRecord>& q = moduleQueues().qcla;
    if (q.empty()) fieldCatalogFill(q);
    win().display();
  }
  Level takeAccepted(Level level) override {
    if (field() != win().find("?Close")) return level;
    Update();
    Queue<QclaRecord>& q = moduleQueues().qcla;
    int row = win().selectedRow(kList);
    // No selection counts as the first row. With an empty queue, row 0 becomes 1, 1 exceeds the 0
    // records, and string99 keeps its earlier value.
    if (row < 1) row = 1;
    if (static_cast<std::size_t>(row) > q.records()) return level;
    dict::glo().string99 = clip(q.row(static_cast<std::size_t>(row)).campo.str());
    return level;
  }

 private:
  QueueRows<QclaRecord> rows_;
};

}  // namespace

void zeboWinClase() {
  runWindowProcedure<WinClase>();
}

QARU_EXPORT_PROCEDURE("ZEBO:WINCLASE", zeboWinClase);

}  // namespace qaru::statistics
