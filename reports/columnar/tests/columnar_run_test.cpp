// The columnar report's own part run over the fixture company by a plain
// record loop: the pages' marks, group sums, running counts and averages,
// and the comma-separated lines of every employee read.
#include <gtest/gtest.h>

#include <algorithm>

#include "criteria/criteria_filter_builder.hpp"
#include "criteria/tests/grouping_break_fixture.hpp"
#include "framework/data/view_manager.hpp"
#include "framework/expr/expression.hpp"
#include "framework/report/report_manager.hpp"
#include "layouts/columnar_report_layout.hpp"
#include "reports/columnar/columnar_report.hpp"
#include "reports/columnar/tests/columnar_fixture.hpp"

namespace qaru::columnar {
namespace {

struct RunResult {
  std::vector<std::string> lines;
  std::vector<report::Page> pages;
  std::vector<std::string> messages;
};

class ColumnarRunTest : public testing::ColumnarFixture {
 protected:
  RunResult run(ColumnarKind kind, const char* tipDat, const char* code = "SAL") {
    ModuleGlobals& g = glo();
    dict::Globals& dg = dict::glo();
    g.informe = code;
    g.tip_dat = tipDat;
    g.dias_ano = 365;
    dg.e_d = "E01";
    dg.e_h = "E99";
    criteria::testing::chooseRows({{1, "Area", "Emp:Area"}});
    dg.qcl.get(1);
    dg.qcl.buffer().desde = "A";
    dg.qcl.buffer().hasta = "Z";
    dg.qcl.put();
    dg.filtrado.clear();
    dg.orden.clear();
    EXPECT_TRUE(criteria::employeeRangeCondition());
    EXPECT_TRUE(criteria::criteriaFilterBuilder());
    if (kind == ColumnarKind::ChosenBase) {
      EXPECT_TRUE(criteria::currentSalaryJoin());
    }

    RunResult out;
    ColumnarReport r(kind, [&](const std::string& t, const std::string&, MessageIcon) {
      out.messages.push_back(t);
    });
    data::ViewManager view(db(), dict::empTable(), &dict::emp());
    if (kind == ColumnarKind::ChosenBase) {
      view.join(data::throughKey(dict::hslTable(), &dict::hsl(), "HSL:HSLLLAVE", {"EMP:EMPLEADO"}));
    }
    view.setSortKey("EMP:EMPLLAVE");
    view.setOrder(dg.orden.clipped());
    expr::Binder binder;
    for (const RecordRef& rec : view.records()) binder.bindRecord(rec);
    r.bind(binder);
    if (r.prepare(binder) != Level::Benign) {
      ADD_FAILURE() << "no columns";
      return out;
    }
    const expr::Expression filter = expr::Expression::compile(dg.filtrado.clipped(), binder);
    view.setFilter([&] { return filter.matches(); });
    report::MemoryPageSink sink;
    report::ReportManager rm(r.layout(), sink);
    rm.open();
    view.open();
    while (view.next()) {
      if (r.takeRecord()) rm.print(layouts::kColumnarDetail);
      out.lines.push_back(r.fileLine().str());
    }
    rm.endReport();
    out.pages = sink.pages;
    return out;
  }

  static std::vector<std::string> texts(const report::Page& p) {
    std::vector<std::string> out;
    for (const report::PageItem& item : p.items) {
      if (const auto* t = std::get_if<report::TextItem>(&item)) out.push_back(t->text);
    }
    return out;
  }
  // The texts printed at one height of the page, left to right.
  static std::vector<std::string> row(const report::Page& p, int y) {
    std::vector<const report::TextItem*> items;
    for (const report::PageItem& item : p.items) {
      if (const auto* t = std::get_if<report::TextItem>(&item); t && t->y == y) items.push_back(t);
    }
    std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->x < b->x; });
    std::vector<std::string> out;
    for (const auto* t : items) out.push_back(clip(t->text));
    return out;
  }
  static bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
};

TEST_P(ColumnarRunTest, WorkedExampleBySalary) {
  RunResult r = run(ColumnarKind::ChosenBase, "Salario");
  ASSERT_TRUE(r.messages.empty()) << r.messages.front();
  ASSERT_EQ(r.pages.size(), 1u);
  const report::Page& p = r.pages[0];
  const std::vector<std::string> all = texts(p);
  EXPECT_TRUE(has(all, "INFORME COLUMNARIO RESUMIDO"));
  EXPECT_TRUE(has(all, "PROMEDIO POR SALARIO"));
  EXPECT_TRUE(has(all, "Salario promedio por Columna:"));
  EXPECT_TRUE(has(all, "Ref - Zebx:RptRPAnt"));
  // Page footer: the counts, then the averages: 1000.75, 2000.50 and 999.99 sum
  // to 3999 (cents dropped as the sum grows) over 3; the women 1000 + 999 over
  // 2; the over-forties 2000 + 999 over 2.
  const int footerY = 10042;
  EXPECT_EQ(row(p, footerY + 40),
            (std::vector<std::string>{"Gran Total de las Columnas:", "3", "2", "2"}));
  EXPECT_EQ(row(p, footerY + 240),
            (std::vector<std::string>{"Salario promedio por Columna:", "1,333", "999", "1,499"}));
  // Every employee read gets a line; E04 met no column and keeps zeros.
  ASSERT_EQ(r.lines.size(), 4u);
  EXPECT_EQ(r.lines[0],
            "1,1,000000000000000,000000000000000,000000000000000,000000000000000,000000000000000,"
            "000000000000000,");
  EXPECT_EQ(r.lines[3],
            "0,0,000000000000000,000000000000000,000000000000000,000000000000000,000000000000000,"
            "000000000000000,");
  // Group footers: area A1 (E01, E02) and A2 (E03; E04 was not printed).
  bool a1 = false, a2 = false;
  for (const report::PageItem& item : p.items) {
    const auto* t = std::get_if<report::TextItem>(&item);
    if (!t || t->x != 240) continue;
    if (clip(t->text) == "A1") {
      a1 = true;
      EXPECT_EQ(row(p, t->y), (std::vector<std::string>{"A1", "Ventas", "2", "1", "1"}));
    }
    if (clip(t->text) == "A2") {
      a2 = true;
      EXPECT_EQ(row(p, t->y), (std::vector<std::string>{"A2", "Produccion", "1", "1", "1"}));
    }
  }
  EXPECT_TRUE(a1 && a2);
}

TEST_P(ColumnarRunTest, NingunoAndLowerCaseSalario) {
  for (const char* kind : {"Ninguno", "salario"}) {
    RunResult r = run(ColumnarKind::ChosenBase, kind);
    ASSERT_EQ(r.pages.size(), 1u) << kind;
    const report::Page& p = r.pages[0];
    EXPECT_EQ(row(p, 10042 + 40),
              (std::vector<std::string>{"Gran Total de las Columnas:", "3", "2", "2"}))
        << kind;
    // Sums and averages stay 0: blank in the footer; the label is empty too.
    EXPECT_TRUE(row(p, 10042 + 240).empty()) << kind;
    EXPECT_EQ(has(texts(p), "SIN PROMEDIO"), std::string(kind) == "Ninguno");
  }
}

TEST_P(ColumnarRunTest, YearsOfServiceCutDown) {
  column("ANT", 1, "Un año", "o mas", "loc:t_servicio >= 1");
  RunResult r = run(ColumnarKind::ChosenBase, "Antiguedad", "ANT");
  ASSERT_EQ(r.pages.size(), 1u);
  // 730 days give 2 years and 365 days 1; 364 days give 0 and miss the column.
  EXPECT_EQ(row(r.pages[0], 10042 + 40),
            (std::vector<std::string>{"Gran Total de las Columnas:", "2"}));
  EXPECT_EQ(row(r.pages[0], 10042 + 240),
            (std::vector<std::string>{"Años Ant. promedio por Columna:", "1"}));
  ASSERT_EQ(r.lines.size(), 4u);
  EXPECT_EQ(r.lines[1].substr(0, 2), "0,");
  EXPECT_EQ(r.lines[2].substr(0, 2), "1,");
  EXPECT_TRUE(has(texts(r.pages[0]), "PROMEDIO POR AÑOS DE ANTIGUEDAD"));
}

TEST_P(ColumnarRunTest, SalaryReportAlwaysAveragesTheSalary) {
  RunResult r = run(ColumnarKind::Salary, "Ninguno");
  ASSERT_EQ(r.pages.size(), 1u);
  // EMP alone: one row per employee; the monthly salary is read per employee.
  // This report computes no ages: the over-forties column stays empty. The
  // averages' picture has no blank-when-zero, so empty columns show 0.00.
  EXPECT_EQ(row(r.pages[0], 10042 + 240),
            (std::vector<std::string>{"Salario Promedio por Columna:", "1,333.00", "999.00", "0.00",
                                      "0.00", "0.00", "0.00", "0.00", "0.00"}));
  EXPECT_TRUE(has(texts(r.pages[0]), "Ref - Zebo:RptInfColSal"));
}

TEST_P(ColumnarRunTest, NumbersStandUnderTheirOwnColumnsHeading) {
  for (ColumnarKind kind : {ColumnarKind::ChosenBase, ColumnarKind::Salary}) {
    RunResult r = run(kind, "Salario");
    ASSERT_EQ(r.pages.size(), 1u);
    const report::Page& p = r.pages[0];
    auto item = [&p](const std::string& text, int minY) -> const report::TextItem* {
      for (const report::PageItem& i : p.items)
        if (const auto* t = std::get_if<report::TextItem>(&i);
            t && t->y >= minY && clip(t->text) == text)
          return t;
      return nullptr;
    };
    const report::TextItem* headings[] = {item("Salario", 0), item("Mujeres", 0), item("Edad", 0)};
    for (const report::TextItem* h : headings) ASSERT_NE(h, nullptr);
    // A number is read as belonging to the heading its text starts under:
    // it starts where its heading starts, whatever its width.
    const int below = headings[0]->y + 1;
    for (const report::PageItem& i : p.items) {
      const auto* t = std::get_if<report::TextItem>(&i);
      if (!t || t->y < below || t->x < headings[0]->x || clip(t->text).empty()) continue;
      // Headings 4 to 8 are blank here and print nothing: their place is the layout's.
      bool under = false;
      for (int x : layouts::kColumnX)
        under |= t->x == x + headings[0]->x - layouts::kColumnX[0] && t->align == headings[0]->align;
      EXPECT_TRUE(under) << t->text << " at " << t->x << "," << t->y;
    }
    // The salary report computes no ages: its third column averages nothing.
    const std::vector<std::string> averages =
        kind == ColumnarKind::Salary ? std::vector<std::string>{"1,333.00", "999.00", "0.00"}
                                     : std::vector<std::string>{"1,333", "999", "1,499"};
    for (int c = 0; c < 3; ++c) {
      const report::TextItem* a = item(averages[c], 10042);
      ASSERT_NE(a, nullptr) << averages[c];
      EXPECT_EQ(a->x, headings[c]->x) << averages[c];
    }
  }
}

QARU_DATABASE_TEST_SUITE(ColumnarRunTest);

}  // namespace
}  // namespace qaru::columnar
