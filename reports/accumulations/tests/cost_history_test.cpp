// The cost-centre history driven by script on both databases: the window and
// its period switch, the three presentations over one selection, whole
// periods across a year end, a cost centre missing from CCO, criteria in
// lower case, the concept summary and the comma-separated files.
#include <map>

#include "criteria/classification_catalog.hpp"
#include "frame/module_queues.hpp"
#include "framework/report/page_file.hpp"
#include "reports/accumulations/cost_history_report.hpp"
#include "reports/accumulations/tests/accumulations_fixture.hpp"
#include "reports/accumulations/rpt_extras.hpp"
#include "reports/accumulations/win_extras.hpp"
#include "reports/accumulations/win_hcc.hpp"

namespace qaru::accumulations {
namespace {

class CostHistoryTest : public testing::AccumulationsTest {
 protected:
  void SetUp() override {
    AccumulationsTest::SetUp();
    if (IsSkipped()) return;
    using namespace dict;
    put(cco(), ccoTable(), Cco{"10", "Administración", "G1", "01"});
    put(cco(), ccoTable(), Cco{"20", "Planta", "G2", "02"});
    put(cco(), ccoTable(), Cco{"ab", "Minúsculas", "G1", "01"});
    // Cost centre 99 is not in CCO; concept 777 is not in CPT.
    posting("2023", "11", "01", "10", "001", 8, 1000);
    posting("2023", "12", "02", "10", "100", 0, 50);
    posting("2024", "01", "01", "20", "001", 4, 2000);
    posting("2024", "02", "02", "20", "200", 0, 300);
    posting("2024", "03", "01", "10", "001", 1, 10);
    posting("2024", "03", "02", "10", "001", 1, 20.5);
    posting("2024", "04", "01", "99", "001", 2, 40);
    posting("2024", "04", "01", "10", "777", 0, 5);
    posting("2024", "04", "02", "ab", "001", 1, 7);
    posting("2024", "05", "01", "20", "001", 3, 30);
    posting("2024", "05", "02", "20", "001", 3, 35);
    criteria::addCatalog(dict::glo().qcl, criteria::costHistoryCatalog());
  }
  void posting(const char* year, const char* month, const char* period, const char* centre,
               const char* conceptCode, double hours, double value) {
    put(dict::hcc(), dict::hccTable(),
        dict::Hcc{year, month, period, centre, conceptCode, hours, value});
  }
  void choose(const char* label, const char* from, const char* to) {
    criteria::QclQueue& q = dict::glo().qcl;
    for (std::size_t i = 1; i <= q.records(); ++i) {
      q.get(i);
      if (q.buffer().clasifica.clipped() != label) continue;
      q.buffer().cns = 1;
      q.buffer().desde = from;
      q.buffer().hasta = to;
      q.put();
    }
  }
  // From the window through the chooser to the report of the presentation.
  void report(const char* presentation, const char* procedure, const std::string& periods = "") {
    run(std::string("window Zebo:WinHCC\nset ?GLO:TIPO_INF ") + presentation + "\n" + periods +
            "press ?OkButton\nwindow Zebo:WinclaHCC\npress ?Close\ndevice Archivo " + base() +
            "\nwindow " + procedure + "\npreview close\nwindow Zebo:WinHCC\npress ?Close\n",
        zeboWinHcc);
  }
  std::string range(const char* fromYear, const char* fromMonth, const char* fromPeriod,
                    const char* toYear, const char* toMonth, const char* toPeriod) {
    chooseRange(fromYear, fromMonth, fromPeriod, toYear, toMonth, toPeriod);
    return "set ?GLO:TODOS 1\n";
  }
  // Period and cost centre of each history line of the ".kwt" (before the summary).
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const std::string& l : kwt()) {
      if (l.rfind("RESUMEN,", 0) == 0) break;
      out.push_back(l.substr(0, l.find(',', l.find(',') + 1)));
    }
    return out;
  }
  // The summary's lines of the ".kwt", after its heading.
  std::vector<std::string> summary() const {
    std::vector<std::string> lines = kwt(), out;
    bool after = false;
    for (const std::string& l : lines) {
      if (after) out.push_back(l);
      after = after || l == "RESUMEN,Concepto,Descripcion,Horas,Valor,";
    }
    return out;
  }
};

TEST_P(CostHistoryTest, TheWindowOpensOnTheDetailWithoutPeriodsOrPageBreaks) {
  glo().tipo_inf = "Ambos";
  glo().todos = 1;
  glo().salto = 1;  // left by another window
  chooseRange("2024", "01", "01", "2024", "02", "01");
  run("window Zebo:WinHCC\npress ?Close\n", zeboWinHcc);
  EXPECT_EQ(glo().tipo_inf.clipped(), "Detallado");
  EXPECT_EQ(glo().todos, 0);
  EXPECT_EQ(glo().salto, 0);
  EXPECT_EQ(glo().ano_d.clipped(), "2024");  // kept, only hidden
}

TEST_P(CostHistoryTest, AFirstPeriodAfterTheLastIsRefusedAndACancelledChooserRunsNothing) {
  run("window Zebo:WinHCC\n" + range("2024", "02", "01", "2024", "01", "01") +
          "press ?OkButton\nmessage \"El Periodo Desde es mayor que el Periodo Hasta\" OK\n"
          "press ?Close\n",
      zeboWinHcc);
  run("window Zebo:WinHCC\npress ?OkButton\nwindow Zebo:WinclaHCC\npress ?Cancel\n"
      "window Zebo:WinHCC\npress ?Close\n",
      zeboWinHcc);
  EXPECT_EQ(dict::glo().qcl.records(), 0u);
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
}

// Each presentation over every cost centre: the missing cost centre is in
// each, and the summary's totals are the detail's sums of each concept.
TEST_P(CostHistoryTest, ThePresentationsAgreeOverOneSelection) {
  choose("Ccosto", "00", "zz");
  report("Detallado", "Zebo:RptHCCDet");
  const std::vector<std::string> detail = kwt();
  const std::vector<std::string> expectedRows = {
      "2023-11-01,001", "2023-12-02,100", "2024-03-01,001", "2024-03-02,001", "2024-04-01,777",
      "2024-01-01,001", "2024-02-02,200", "2024-05-01,001", "2024-05-02,001", "2024-04-01,001",
      "2024-04-02,001"};
  EXPECT_EQ(rows(), expectedRows);
  EXPECT_EQ(detail.at(0), "2023-11-01,001,Sueldo,8,1000,1,");
  EXPECT_EQ(detail.at(3), "2024-03-02,001,Sueldo,1,20.5,1,");
  EXPECT_EQ(detail.at(4), "2024-04-01,777,,0,5,1,");
  std::map<std::string, double> sums;
  for (const std::string& l : detail) {
    std::vector<std::string> f;
    for (std::size_t s = 0, e; (e = l.find(',', s)) != std::string::npos; s = e + 1)
      f.push_back(l.substr(s, e - s));
    sums[f.at(1)] += std::stod(f.at(4));
  }

  report("Ambos", "Zebo:RptHCCAmb");
  EXPECT_EQ(rows(), expectedRows);
  const std::vector<std::string> expectedSummary = {"001,Sueldo,23,3142.5,", "100,Salud,0,50,",
                                                    "200,Bono,0,300,", "300,Prestamo,0,0,",
                                                    "400,Fuera,0,0,"};
  EXPECT_EQ(summary(), expectedSummary);
  EXPECT_DOUBLE_EQ(sums["001"], 3142.5);
  EXPECT_DOUBLE_EQ(sums["100"], 50);
  EXPECT_DOUBLE_EQ(sums["200"], 300);
  const Queue<QconRecord>& q = moduleQueues().qcon;
  ASSERT_EQ(q.records(), 5u);
  EXPECT_EQ(q.row(1).contador, 8);

  report("Resumido", "Zebo:RptHCCRes");
  EXPECT_EQ(kwt().size(), 6u);
  EXPECT_EQ(kwt().at(0), "RESUMEN,Concepto,Descripcion,Horas,Valor,");
  EXPECT_EQ(summary(), expectedSummary);
  // Run again: the same summary.
  report("Resumido", "Zebo:RptHCCRes");
  EXPECT_EQ(summary(), expectedSummary);
}

// Whole periods: a range across a year end, and months 03 to 05 with
// periods 1 to 1 from period 1 of March to period 1 of May, in every
// presentation.
TEST_P(CostHistoryTest, PeriodsCompareAsWholePeriods) {
  choose("Ccosto", "00", "zz");
  struct Case {
    const char* from[3];
    const char* to[3];
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {{"2023", "11", "01"},
       {"2024", "02", "02"},
       {"2023-11-01,001", "2023-12-02,100", "2024-01-01,001", "2024-02-02,200"}},
      {{"2024", "03", "01"},
       {"2024", "05", "01"},
       {"2024-03-01,001", "2024-03-02,001", "2024-04-01,777", "2024-05-01,001", "2024-04-01,001",
        "2024-04-02,001"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from[0]) + c.from[1] + " " + c.to[0] + c.to[1]);
    const std::string periods = range(c.from[0], c.from[1], c.from[2], c.to[0], c.to[1], c.to[2]);
    report("Detallado", "Zebo:RptHCCDet", periods);
    EXPECT_EQ(rows(), c.rows);
    report("Ambos", "Zebo:RptHCCAmb", periods);
    EXPECT_EQ(rows(), c.rows);
  }
  EXPECT_NE(dict::glo().filtrado.str().find("hcc:ano & hcc:mes & hcc:periodo >= glo:ano_d"),
            std::string::npos);
  EXPECT_EQ(dict::glo().orden.str(), "HCC:CCOSTO,hcc:ano,hcc:mes,hcc:periodo");
  // The summary sums the range only: 10 + 20.5 + 40 + 7 + 30 of concept 001.
  report("Resumido", "Zebo:RptHCCRes", range("2024", "03", "01", "2024", "05", "01"));
  EXPECT_EQ(summary().at(0), "001,Sueldo,8,107.5,");
}

// A limit typed in lower case reaches the database as typed, in every
// presentation; a concept criterion limits the summary's list.
TEST_P(CostHistoryTest, CriteriaReachTheDatabaseAsTyped) {
  choose("Ccosto", "ab", "ab");
  for (auto [presentation, procedure] : {std::pair{"Detallado", "Zebo:RptHCCDet"},
                                         std::pair{"Ambos", "Zebo:RptHCCAmb"}}) {
    SCOPED_TRACE(presentation);
    report(presentation, procedure);
    EXPECT_EQ(rows(), (std::vector<std::string>{"2024-04-02,001"}));
  }
  dict::glo().qcl.free();
  criteria::addCatalog(dict::glo().qcl, criteria::costHistoryCatalog());
  choose("Concepto", "001", "100");
  report("Ambos", "Zebo:RptHCCAmb");
  EXPECT_EQ(rows().size(), 9u);
  EXPECT_EQ(summary(), (std::vector<std::string>{"001,Sueldo,23,3142.5,", "100,Salud,0,50,"}));
}

TEST_P(CostHistoryTest, EachReportWritesItsGeometryLine) {
  choose("Ccosto", "00", "zz");
  for (auto [presentation, procedure, geometry] :
       {std::tuple{"Detallado", "Zebo:RptHCCDet", layouts::kCostHistoryDetailGeometry},
        std::tuple{"Ambos", "Zebo:RptHCCAmb", layouts::kCostHistoryGeometry},
        std::tuple{"Resumido", "Zebo:RptHCCRes", layouts::kCostHistoryGeometry}}) {
    SCOPED_TRACE(presentation);
    run(std::string("window Zebo:WinHCC\nset ?GLO:TIPO_INF ") + presentation +
            "\npress ?OkButton\nwindow Zebo:WinclaHCC\npress ?Close\ndevice MetaFile " + base() +
            "\nwindow " + procedure + "\npreview close\nwindow Zebo:WinHCC\npress ?Close\n",
        zeboWinHcc);
    EXPECT_EQ(crlfLines(fileText(base() + ".wkw")).at(0), geometry);
  }
  EXPECT_EQ(std::string(layouts::kCostHistoryGeometry),
            "#REPORT,AT(188,1448,7917,8542),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,10,7906,188)");
  EXPECT_EQ(std::string(layouts::kCostHistoryDetailGeometry),
            "#REPORT,AT(188,1448,7917,8542),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,208)");
}

QARU_DATABASE_TEST_SUITE(CostHistoryTest);

// The overtime summary over the same postings: from its window through the
// cost-history chooser.
class OvertimeTest : public CostHistoryTest {
 protected:
  void overtime(const std::string& steps = "", const std::string& preview = "") {
    bool classified = false;
    criteria::QclQueue& q = dict::glo().qcl;
    for (std::size_t i = 1; i <= q.records(); ++i) classified = classified || q.row(i).cns > 0;
    run("window Zebo:WinExtras\n" + steps + "press ?OkButton\nwindow Zebo:WinclaHCC\npress ?Close\n" +
            (classified ? "" : "message \"No Indico Clasificacion\" OK\n") + "device Archivo " + base() +
            "\nwindow Zebo:RptExtras\n" + preview + "preview close\nwindow Zebo:WinExtras\npress ?Close\n",
        zeboWinExtras);
  }
  // The concept and value of each posting's first line.
  std::map<std::string, double> valuesByConcept() const {
    std::map<std::string, double> out;
    for (const std::string& l : kwt()) {
      if (l.rfind(",", 0) != 0) continue;
      std::vector<std::string> f;
      for (std::size_t s = 0, e; (e = l.find(',', s)) != std::string::npos; s = e + 1)
        f.push_back(l.substr(s, e - s));
      out[f.at(1)] += std::stod(f.at(4));
    }
    return out;
  }
  // The same postings summed by the database.
  std::map<std::string, double> groupBy(const std::string& from, const std::string& to) {
    std::map<std::string, double> out;
    auto c = db().query(
        "SELECT CONCEPTO, SUM(VALOR) FROM HCC WHERE ANO || MES || PERIODO >= ? AND "
        "ANO || MES || PERIODO <= ? GROUP BY CONCEPTO",
        {from, to});
    while (c->next()) out[clip(c->text(0))] = c->real(1);
    return out;
  }
};

// Across a year end: the postings of November 2023 to February 2024, two
// lines each, their totals per concept those of a GROUP BY.
TEST_P(OvertimeTest, ARangeAcrossAYearEndAndItsTotalsPerConcept) {
  chooseRange("2023", "11", "01", "2024", "02", "02");
  choose("Ccosto", "00", "zz");
  overtime();
  EXPECT_EQ(kwt(), (std::vector<std::string>{
                       ",001,Sueldo,8,1000,1,",
                       "000000000000001,10,001,Sueldo,01,000000000008.00,000000001000.00,",
                       ",100,Salud,0,50,1,",
                       "000000000000001,10,100,Salud,01,000000000000.00,000000000050.00,",
                       ",001,Sueldo,4,2000,1,",
                       "000000000000001,20,001,Sueldo,02,000000000004.00,000000002000.00,",
                       ",200,Bono,0,300,1,",
                       "000000000000001,20,200,Bono,02,000000000000.00,000000000300.00,"}));
  EXPECT_EQ(valuesByConcept(), groupBy("2023" "11" "01", "2024" "02" "02"));
  EXPECT_EQ(dict::glo().orden.str(), "HCC:CCOSTO,cco:subgrupo");
  // A first period number above the last's, in a later month: whole periods.
  chooseRange("2024", "01", "02", "2024", "03", "01");
  overtime();
  EXPECT_EQ(valuesByConcept(), (std::map<std::string, double>{{"001", 10}, {"200", 300}}));
  EXPECT_EQ(valuesByConcept(), groupBy("20240102", "20240301"));
  // The payroll the window names does not narrow the postings.
  const std::vector<std::string> lines = kwt();
  dict::glo().tipo_nom = "M";
  overtime();
  EXPECT_EQ(kwt(), lines);
}

// The window unticks a page break another window left, and asks for the
// payroll and both ends of the range before its chooser opens.
TEST_P(OvertimeTest, TheWindowChecksPayrollAndRange) {
  glo().salto = 1;
  dict::glo().clase_nom.clear();
  chooseRange("2024", "01", "01", "2024", "02", "01");
  dict::glo().clase_nom.clear();
  run("window Zebo:WinExtras\npress ?OkButton\nmessage \"Seleccione el tipo de nomina\" OK\n"
      "press ?Close\n",
      zeboWinExtras);
  EXPECT_EQ(glo().salto, 0);
  chooseRange("2024", "01", "01", "", "", "");
  run("window Zebo:WinExtras\npress ?OkButton\n"
      "message \"Seleccione uno de los Tipos de Periodo\" OK\npress ?Close\n",
      zeboWinExtras);
  chooseRange("2024", "02", "01", "2024", "01", "01");
  run("window Zebo:WinExtras\npress ?OkButton\n"
      "message \"El Periodo Desde es mayor que el Periodo Hasta\" OK\npress ?Close\n",
      zeboWinExtras);
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
  // Leaving the chooser without a criterion runs no summary.
  chooseRange("2024", "03", "01", "2024", "04", "02");
  run("window Zebo:WinExtras\npress ?OkButton\nwindow Zebo:WinclaHCC\npress ?Close\n"
      "message \"No Indico Clasificacion\" OK\nwindow Zebo:WinExtras\npress ?Close\n",
      zeboWinExtras);
  EXPECT_FALSE(std::filesystem::exists(base() + ".kwt"));
}

// Called with no criterion at all, the summary lists every posting of the
// range, ordered by subgroup.
TEST_P(OvertimeTest, WithoutCriteriaTheRangeStandsAlone) {
  chooseRange("2024", "03", "01", "2024", "04", "02");
  dict::glo().orden.clear();
  dict::glo().filtrado.clear();
  RptExtras r;
  runReport(r, "device Archivo " + base() + "\nwindow Zebo:RptExtras\npreview close\n");
  EXPECT_EQ(kwt().size(), 10u);
  EXPECT_EQ(dict::glo().orden.str(), "cco:subgrupo");
}

// By cost centre and concept: the group changes with either and its sums
// restart; the page footer holds the whole report's; one export row per
// posting with the report's columns.
TEST_P(OvertimeTest, GroupsTheirTotalsAndTheExport) {
  chooseRange("2024", "01", "01", "2024", "05", "02");
  choose("Ccosto", "10", "20");
  choose("Concepto", "001", "200");
  const std::string file = base() + "-exp";
  overtime("", "preview export ASCII " + file + "\n");
  // 10/001 (March's two), 20/001 (January and May's two), 20/200.
  EXPECT_EQ(kwt().size(), 12u);
  RptExtras r;
  runReport(r, "device Pantalla\nwindow Zebo:RptExtras\npreview close\n");
  const std::vector<std::string> t = texts(r);
  EXPECT_EQ(std::count(t.begin(), t.end(), "TOTAL HORAS EXTRAS POR"), 3);
  EXPECT_EQ(std::count(t.begin(), t.end(), "30.50"), 1);    // 10/001's values
  EXPECT_EQ(std::count(t.begin(), t.end(), "2,065.00"), 1); // 20/001's
  EXPECT_EQ(std::count(t.begin(), t.end(), "2,395.50"), 1); // the report's
  EXPECT_EQ(std::count(t.begin(), t.end(), "RESUMEN DE HORAS EXTRAS"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "Ref - Zebo:RptExtras"), 1);
  const std::string exported = fileText(file + ".txt");
  EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 6) << exported;
  std::vector<std::string> columns;
  for (const auto& c : r.exportDef().columns) columns.push_back(c.name + " " + c.picture);
  EXPECT_EQ(columns, (std::vector<std::string>{"rpmto @s130", "CENTRO DE COSTO @s20", "CONCEPTO @s4",
                                               "DESCRIPCION @s60", "SUBGRUPO @s2", "HORAS @n10.2",
                                               "VALOR @n10.2", "nro @n3"}));
  EXPECT_EQ(r.exportDef().title, "Reporte Horas Extras");
  // With a page break left set, each group ends its page.
  glo().salto = 1;
  RptExtras broken;
  runReport(broken, "device Pantalla\nwindow Zebo:RptExtras\npreview close\n");
  EXPECT_EQ(broken.previewPages().size(), 3u);
}

QARU_DATABASE_TEST_SUITE(OvertimeTest);

}  // namespace
}  // namespace qaru::accumulations
