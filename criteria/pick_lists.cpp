/*
 * Three small pick windows share one template, PickList, and differ only in the PickListDef each
 * exported procedure builds. The window fills a module queue that outlives it, shows the rows, and
 * on "?Close" passes the chosen code on through the shared string99. The same queue rows supply
 * the descriptions in the group texts of the reports, so a code or text changed here changes there
 * too.
 */
#include "criteria/pick_lists.hpp"

#include <functional>
#include <string>
#include <vector>

#include "frame/module_queues.hpp"
#include "frame/parameter_window.hpp"
#include "framework/runtime/procedure_table.hpp"
#include "framework/data/connection.hpp"
#include "framework/window/queue_rows.hpp"
#include "layouts/criteria_layouts.hpp"
#include "platform/dictionary/table_files.hpp"
#include "platform/dictionary/tables.hpp"

namespace qaru::criteria {
namespace {

template <class T>
struct PickListDef {
  ParameterWindowDef window;
  const char* list;
  std::vector<std::string> columns;
  std::function<void(Queue<T>&)> fill;  // runs on an empty queue only
  std::function<std::string(const T&)> code;
  typename Queue<T>::Order order;
};

template <class T>
class PickList : public ParameterWindow {
 public:
  // The base takes a copy of setup.window before setup is moved into decl_. rows_ reads
  // decl_.columns, so decl_ must stay declared ahead of it.
  PickList(Queue<T>& queue, PickListDef<T> setup)
      : ParameterWindow(setup.window),
        queue_(queue),
        decl_(std::move(setup)),
        rows_(queue, decl_.columns) {
    win().setRows(decl_.list, &rows_);
  }

 protected:
  void askDefaults() override {
    // Rows from an earlier opening are kept, along with the order the last selection sorted them
    // into.
    if (queue_.empty()) {
      decl_.fill(queue_);
      win().display();
    }
    win().display();
  }
  Level takeAccepted(Level level) override {
    if (field() != win().find("?Close")) return level;
    Update();
    int row = win().selectedRow(decl_.list);
    // With nothing highlighted the first row is taken: a selected row of 0 in a list of five
    // becomes 1. In an empty queue no row is fetched and the code comes from the buffer as it
    // stands.
    if (row < 1 && !queue_.empty()) row = 1;
    if (row >= 1 && static_cast<std::size_t>(row) <= queue_.records())
      queue_.get(static_cast<std::size_t>(row));
    // The code is read before the sort, because the row number counts in the order on display.
    dict::glo().string99 = decl_.code(queue_.buffer());
    queue_.sort(decl_.order);
    win().display();
    return level;
  }

 private:
  Queue<T>& queue_;
  PickListDef<T> decl_;
  QueueRows<T> rows_;
};

ParameterWindowDef pickWindow(std::string name, const WindowLayout& layout, const char* list,
                               std::vector<std::string> tables = {}) {
  ParameterWindowDef s;
  s.procedureName = std::move(name);
  s.layout = &layout;
  s.firstField = list;
  s.rightsControls = {"?Close", "?Cancel"};
  // Both buttons answer Cancelled, so the response cannot tell a pick from a cancel; the caller
  // has to look at string99.
  s.closeButtons = {{"?Close", Response::Cancelled}, {"?Cancel", Response::Cancelled}};
  s.tables = std::move(tables);
  s.fullLookupRun = false;
  return s;
}

// Codes sort without regard to letter case, so a code typed in another case
// stands where the list shows it.
template <class T, auto Member>
typename Queue<T>::Order byCodeIgnoringCase() {
  typename Queue<T>::Order o;
  // Codes differing only in case compare equal. The marital statuses, filled as Ca, So, Se, Vi,
  // Un, stand as Ca, Se, So, Un, Vi after the first selection.
  o.then([](const T& a, const T& b) {
    std::string x = upper(clip((a.*Member).str())), y = upper(clip((b.*Member).str()));
    return x < y ? -1 : (y < x ? 1 : 0);
  });
  return o;
}

void fillMaritalStatuses(Queue<QcliRecord>& q) {
  q.free();
  static const char* const kRows[][2] = {{"Ca", "Casado"},
                                         {"So", "Soltero"},
                                         {"Se", "Separado"},
                                         {"Vi", "Viudo"},
                                         {"Un", "Union Libre"}};
  for (const auto& r : kRows) {
    q.buffer().est_civil = r[0];
    q.buffer().descripcion = r[1];
    q.add();
  }
}

void fillSexes(Queue<QclsRecord>& q) {
  static const char* const kRows[][2] = {{"F", "Femenino"}, {"M", "Maculino"}};
  for (const auto& r : kRows) {
    q.buffer().sexo = r[0];
    q.buffer().descripcion = r[1];
    q.add();
  }
}

// Every datum of AGD in the table's record order; a read error ends the
// fill like the end of the table, keeping the rows read so far.
void fillGroupingData(Queue<QagRecord>& q) {
  try {
    data::FileManager& agd = dict::fileOf("AGD");
    agd.clearLowest();
    agd.setRecordOrder();
    // A reference to the table's own record buffer, so each next() changes what row shows.
    const dict::Agd& row = dict::agd();
    while (agd.next()) {
      q.buffer().campo = row.datumCode.str();
      q.buffer().descripcion = row.datumDescription.str();
      q.buffer().agrupacion = row.datumGroupingCode.str();
      q.add();
    }
  } catch (const data::DataError&) {
  }
  // Reached after a read error as well, so the last datum read does not linger in the buffer.
  q.clearBuffer();
}

}  // namespace

void zeboEcivil() {
  PickListDef<QcliRecord> setup{.window = pickWindow("Zebo:ECIVIL", layouts::qaru004(), "?List"),
                                .list = "?List",
                                .columns = {"QCLI:EST_CIVIL", "QCLI:DESCRIPCION"},
                                .fill = fillMaritalStatuses,
                                .code = [](const QcliRecord& r) { return clip(r.est_civil.str()); },
                                .order = byCodeIgnoringCase<QcliRecord, &QcliRecord::est_civil>()};
  runWindowProcedure<PickList<QcliRecord>>(moduleQueues().qcli, std::move(setup));
}

void zeboSexo() {
  PickListDef<QclsRecord> setup{.window = pickWindow("Zebo:Sexo", layouts::qaru005(), "?List"),
                                .list = "?List",
                                .columns = {"QCLS:SEXO", "QCLS:DESCRIPCION"},
                                .fill = fillSexes,
                                .code = [](const QclsRecord& r) { return clip(r.sexo.str()); },
                                .order = byCodeIgnoringCase<QclsRecord, &QclsRecord::sexo>()};
  runWindowProcedure<PickList<QclsRecord>>(moduleQueues().qcls, std::move(setup));
}

void zeboBrwAgd() {
  PickListDef<QagRecord> setup{
      .window = pickWindow("Zebo:BrwAGD", layouts::qaru027(), "?LIST1", {"AGD"}),
      .list = "?LIST1",
      .columns = {"QAG:CAMPO", "QAG:DESCRIPCION", "QAG:AGRUPACION"},
      .fill = fillGroupingData,
      .code = [](const QagRecord& r) { return clip(r.campo.str()); },
      .order = Queue<QagRecord>::Order().ascending<&QagRecord::campo>()};
  runWindowProcedure<PickList<QagRecord>>(moduleQueues().qag, std::move(setup));
}

// The range form calls these procedures by these exact strings; a name changed on one side only
// opens no list and answers 2.
QARU_EXPORT_PROCEDURE("ZEBO:ECIVIL", zeboEcivil);
QARU_EXPORT_PROCEDURE("ZEBO:SEXO", zeboSexo);
QARU_EXPORT_PROCEDURE("ZEBO:BRWAGD", zeboBrwAgd);

}  // namespace qaru::criteria
