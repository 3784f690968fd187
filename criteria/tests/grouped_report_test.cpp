// A grouped report whose group headers print what the grouping break gives
// for each record: the group's fields, its key and its description.
#include <gtest/gtest.h>

#include "criteria/grouping_break.hpp"
#include "criteria/tests/grouping_break_fixture.hpp"
#include "framework/report/report_manager.hpp"
#include "framework/runtime/date.hpp"

namespace qaru::criteria {
namespace {

using testing::chooseRows;

// The controls read global variables at the moment of printing, so whoever prints must first load
// the employee and run the grouping break. A change in rpmto, the break's key, starts a new group,
// whose header shows field, key and description in that order.
report::ReportLayout groupedLayout() {
  using namespace report;
  ReportLayout l;
  l.paper = userPaper(8500, 11000);
  Break b;
  b.name = "grupo";
  b.key = [] { return Value(dict::glo().rpmto.str()); };
  Band h;
  h.name = "groupHeader";
  h.at.height = 150;
  h.controls.push_back(variableAt(
      0, 0, [] { return Value(dict::glo().camrpmto.str()); }, "s40"));
  h.controls.push_back(variableAt(
      2500, 0, [] { return Value(dict::glo().rpmto.str()); }, "s20"));
  h.controls.push_back(variableAt(
      4000, 0, [] { return Value(dict::glo().descpmto.str()); }, "s40"));
  // The header is attached before the break is added to the layout, because push_back stores a
  // copy.
  b.header = h;
  l.breaks.push_back(b);
  Band d;
  d.name = "detail";
  d.at.height = 150;
  d.controls.push_back(variableAt(
      500, 0, [] { return Value(dict::emp().empleado.str()); }, "s20"));
  l.details.push_back(d);
  return l;
}

class GroupedReportTest : public testing::GroupingBreakTest {
 protected:
  void SetUp() override {
    GroupingBreakTest::SetUp();
    if (IsSkipped()) return;
    struct Staff {
      const char* code;
      const char* area;
      const char* location;
      const char* status;
      Date hired;
    };
    const Staff staff[] = {{"E1", "A1", "PL1", "CA", dateFromYmd(2020, 3, 1)},
                           {"E2", "A1", "PL2", "SO", dateFromYmd(2020, 3, 1)},
                           {"E3", "A", "PL1", "CA", dateFromYmd(2022, 7, 15)}};
    for (const Staff& s : staff) {
      // A fresh record for each employee keeps the values of the one before from being carried
      // over.
      dict::Emp e;
      e.empleado = s.code;
      e.apellido = s.code;
      e.area = s.area;
      e.ubicacion = s.location;
      e.est_civil = s.status;
      e.f_ingreso = s.hired;
      put(dict::emp(), dict::empTable(), e);
    }
    put(dict::dts(), dict::dtsTable(), dict::Dts{"Ubicacion", "PL2", "Planta norte"});
    Queue<QcliRecord>& qcli = moduleQueues().qcli;
    // The marital-status pick list's own codes; the employees are stored in capitals.
    for (auto [code, text] : {std::pair{"Ca", "Casado"}, {"So", "Soltero"}}) {
      // "Ca" must be found for an employee stored as "CA", so the expected "Casado" also shows
      // that letter case does not matter in this lookup.
      qcli.buffer().est_civil = code;
      qcli.buffer().descripcion = text;
      qcli.add();
    }
  }

  // The employees in the order of the column, each printed after the break.
  std::vector<std::string> run(const char* column) {
    report::MemoryPageSink sink;
    report::ReportManager rm(groupedLayout(), sink);
    rm.open();
    // Sorting by the grouping column keeps equal values together; otherwise a group would print
    // its header again each time its value came back. The employee code settles the order inside a
    // group.
    auto rows =
        db().query(std::string("SELECT EMPLEADO FROM EMP ORDER BY ") + column + ", EMPLEADO");
    std::vector<std::string> codes;
    while (rows->next()) codes.push_back(rows->text(0));
    for (const std::string& c : codes) {
      // The order matters: the record is emptied, fetched by its key, then the break sets the
      // group texts, and only then is the detail printed. Printing earlier would show the previous
      // employee's group.
      dict::emp() = {};
      dict::emp().empleado = c;
      dict::fileOf(dict::empTable()).fetch("EMPLLAVE");
      zebxDisRmpto();
      rm.print("detail");
    }
    // The report is ended before the sink is read, so that the last page is complete.
    rm.endReport();
    std::vector<std::string> out;
    for (const report::Page& p : sink.pages) {
      for (const report::PageItem& item : p.items) {
        if (const auto* t = std::get_if<report::TextItem>(&item)) out.push_back(t->text);
      }
    }
    return out;
  }
};

TEST_P(GroupedReportTest, GroupTitlesAndDescriptionsFromTheBreak) {
  struct Case {
    const char* label;
    const char* field;
    const char* column;
    std::vector<std::string> texts;
  };
  // The texts are in printing order: three header texts, then the employees of the group. By area,
  // "A" sorts before "A1", so E3 comes first with its own header, and E1 and E2 share the next.
  // For dates the key is the day number and the description the written date.
  const std::vector<Case> cases = {
      {"Area",
       "Emp:Area",
       "AREA",
       {"Emp:Area", "A", "Produccion", "E3", "Emp:Area", "A1", "Ventas", "E1", "E2"}},
      {"Ubicacion",
       "Emp:Ubicacion",
       "UBICACION",
       {"Emp:Ubicacion", "PL1", "Planta principal", "E1", "E3", "Emp:Ubicacion", "PL2",
        "Planta norte", "E2"}},
      {"Estado Civil",
       "emp:est_civil",
       "EST_CIVIL",
       {"emp:est_civil", "CA", "Casado", "E1", "E3", "emp:est_civil", "SO", "Soltero", "E2"}},
      {"Fecha de Ingreso",
       "emp:f_ingreso",
       "F_INGRESO",
       {"emp:f_ingreso", std::to_string(dateFromYmd(2020, 3, 1)), "01.03.2020", "E1", "E2",
        "emp:f_ingreso", std::to_string(dateFromYmd(2022, 7, 15)), "15.07.2022", "E3"}},
  };
  for (const Case& c : cases) {
    // The row is chosen before the run because the break takes its grouping from the queue; the
    // column must be the one behind the chosen field, or the groups would not be contiguous.
    chooseRows({{1, c.label, c.field}});
    EXPECT_EQ(run(c.column), c.texts) << c.label;
  }
}

QARU_DATABASE_TEST_SUITE(GroupedReportTest);

}  // namespace
}  // namespace qaru::criteria
